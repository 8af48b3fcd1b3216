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
#include <QUrl>

class ServeurLocal : public QObject
{
public:
    // Pages by path ("/index.html").
    QMap<QByteArray, QByteArray> pages;
    // Paths asked for, in order.
    QList<QByteArray> demandes;
    // Paths left unanswered, so that a load stays under way.
    QSet<QByteArray> enAttente;

    bool Demarrer()
    {
        connect(&serveur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = serveur.nextPendingConnection())
                Accueillir(s);
        });
        return serveur.listen(QHostAddress::LocalHost, 0);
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
