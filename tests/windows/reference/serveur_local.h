#pragma once
// A small HTTP server for the internet window's tests, on the loopback
// address only: it serves the pages it is given, answers 404 to any other
// path, and stops answering after a bounded number of requests, so that a
// test can never loop on it. Nothing here reaches another address.

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

class ServeurLocal : public QObject
{
public:
    // Pages by path ("/index.html").
    QMap<QByteArray, QByteArray> pages;
    // Paths asked for, in order.
    QList<QByteArray> demandes;
    // Paths left unanswered, so that a load stays under way.
    QSet<QByteArray> enAttente;
    // Paths answered by a sound broadcast: a WAV stream of no stated
    // length, a tenth of a second of silence every tenth of a second, for
    // a minute at most.
    QSet<QByteArray> directs;

    // On `port`, or on a free port.
    bool Demarrer(quint16 port = 0)
    {
        connect(&serveur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = serveur.nextPendingConnection())
                Accueillir(s);
        });
        return serveur.listen(QHostAddress::LocalHost, port);
    }

    QUrl Adresse(const QByteArray& chemin) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(serveur.serverPort()) + QString::fromUtf8(chemin));
    }

    // A loopback port that nothing listens on: a connection to it is
    // refused at once.
    static quint16 PortFerme()
    {
        QTcpServer temporaire;
        if (!temporaire.listen(QHostAddress::LocalHost, 0))
            return 0;
        const quint16 port = temporaire.serverPort();
        temporaire.close();
        return port;
    }

private:
    static constexpr int DemandesMax = 100;

    void Accueillir(QTcpSocket* s)
    {
        s->setParent(this);
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
            tampon[s] += s->readAll();
            const QByteArray& t = tampon[s];
            if (!t.contains("\r\n\r\n"))
                return;
            Repondre(s, t);
            tampon.remove(s);
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

    void Repondre(QTcpSocket* s, const QByteArray& demande)
    {
        const QList<QByteArray> ligne = demande.left(demande.indexOf("\r\n")).split(' ');
        const QByteArray chemin = ligne.value(1);
        demandes << chemin;
        if (enAttente.contains(chemin))
            return;
        if (directs.contains(chemin) && demandes.size() <= DemandesMax) {
            Diffuser(s);
            return;
        }
        QByteArray reponse;
        if (demandes.size() <= DemandesMax && ligne.value(0) == "GET" && pages.contains(chemin)) {
            const QByteArray corps = pages.value(chemin);
            reponse = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                + QByteArray::number(corps.size()) + "\r\nConnection: close\r\n\r\n" + corps;
        } else {
            reponse = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        s->write(reponse);
        s->disconnectFromHost();
    }

    void Diffuser(QTcpSocket* s)
    {
        // 8 kHz, 16 bits, one channel; the sizes of the header left at 0,
        // as a broadcast that has no end writes them.
        QByteArray entete = "RIFF" + QByteArray(4, '\0') + "WAVEfmt ";
        for (const quint32 v : {16u, 1u | (1u << 16), 8000u, 16000u, 2u | (16u << 16)})
            for (int i = 0; i < 4; ++i)
                entete += char((v >> (8 * i)) & 0xFF);
        entete += "data" + QByteArray(4, '\0');
        s->write("HTTP/1.0 200 OK\r\nContent-Type: audio/wav\r\n\r\n" + entete);
        auto* minuterie = new QTimer(s);
        auto envois = std::make_shared<int>(0);
        connect(minuterie, &QTimer::timeout, s, [s, minuterie, envois] {
            if (++*envois > 600) {
                minuterie->stop();
                s->disconnectFromHost();
                return;
            }
            s->write(QByteArray(1600, '\0'));
        });
        minuterie->start(100);
    }

    QTcpServer serveur;
    QMap<QTcpSocket*, QByteArray> tampon;
};

// Counts the connections made to it, on the loopback address, and answers
// nothing.
class Ecoute : public QTcpServer
{
public:
    int connexions = 0;
    Ecoute()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                ++connexions;
                s->setParent(this);
            }
        });
        listen(QHostAddress::LocalHost, 0);
    }
    QByteArray Adresse(const QByteArray& schema, const QByteArray& chemin = "/x?page=JHN1") const
    {
        return schema + "://127.0.0.1:" + QByteArray::number(serverPort()) + chemin;
    }
};
