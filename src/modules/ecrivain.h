#pragma once
// Buffered output of a container being written, with its byte position and
// a sticky error flag: a short write or a full disk is remembered so that
// the compilation reports it instead of success.

#include <QByteArray>
#include <QIODevice>

namespace outils {

class EcrivainConteneur
{
public:
    explicit EcrivainConteneur(QIODevice& sortie) : sortie(sortie) { tampon.reserve(Seuil); }

    void Ecrire(const char* octets, qint64 n)
    {
        if (n <= 0)
            return;
        if (tampon.size() + n > Seuil) {
            Vider();
            if (n > Seuil) {
                EcrireDirect(octets, n);
                return;
            }
        }
        tampon.append(octets, int(n));
    }
    void Ecrire(const QByteArray& octets) { Ecrire(octets.constData(), octets.size()); }
    template <int N>
    void Ecrire(const char (&litteral)[N]) { Ecrire(litteral, N - 1); }
    void Nombre(qint64 valeur)
    {
        char chiffres[24];
        int i = sizeof chiffres;
        const bool negatif = valeur < 0;
        quint64 v = negatif ? quint64(-(valeur + 1)) + 1 : quint64(valeur);
        do {
            chiffres[--i] = char('0' + v % 10);
            v /= 10;
        } while (v);
        if (negatif)
            chiffres[--i] = '-';
        Ecrire(chiffres + i, qint64(sizeof chiffres) - i);
    }

    qint64 Position() const { return ecrits + tampon.size(); }
    bool Erreur() const { return erreur; }
    // Writes what is still buffered; true when every byte reached the device.
    bool Terminer()
    {
        Vider();
        return !erreur;
    }

private:
    static constexpr int Seuil = 1 << 20;

    void Vider()
    {
        EcrireDirect(tampon.constData(), tampon.size());
        tampon.resize(0);
    }
    void EcrireDirect(const char* octets, qint64 n)
    {
        if (n <= 0)
            return;
        if (!erreur && sortie.write(octets, n) != n)
            erreur = true;
        ecrits += n;
    }

    QIODevice& sortie;
    QByteArray tampon;
    qint64 ecrits = 0;
    bool erreur = false;
};

} // namespace outils
