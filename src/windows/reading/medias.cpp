#include "windows/reading/medias.h"

#include <gst/gst.h>

#include <QByteArray>
#include <QList>

#include <cstring>

namespace vue {

namespace {

// The protocols that keep the sources GStreamer has for them: the web
// engine's own source reads http, https and blob addresses through the
// page's network manager; file (the recordings) and data read nothing
// outside; appsrc is how Qt's player hands a stream over.
bool Admis(const char* protocole)
{
    for (const char* p : {"http", "https", "blob", "file", "data", "appsrc"}) {
        if (g_ascii_strcasecmp(protocole, p) == 0)
            return true;
    }
    return false;
}

// The protocols given to the guard, as GStreamer asks for them: a list
// ending with a null pointer, kept for as long as any thread of the
// process may ask (it is never freed: GStreamer's threads may outlive the
// destruction of static objects at exit).
const gchar* const* liste = nullptr;

const gchar* const* Protocoles(GType)
{
    return liste;
}

struct Garde {
    GstElement parent;
};
struct ClasseGarde {
    GstElementClass parent;
};

GstElementClass* parente = nullptr;

// The guard accepts any address of its protocols (else GStreamer would try
// the next source) and refuses to start: the engine's player reports an
// error and the media element shows nothing.
GstStateChangeReturn Changer(GstElement* element, GstStateChange changement)
{
    if (changement == GST_STATE_CHANGE_NULL_TO_READY) {
        GST_ELEMENT_ERROR(element, RESOURCE, NOT_FOUND, ("Adresse refusée"), (nullptr));
        return GST_STATE_CHANGE_FAILURE;
    }
    return parente->change_state(element, changement);
}

GstURIType TypeUri(GType)
{
    return GST_URI_SRC;
}

gchar* Uri(GstURIHandler*)
{
    return nullptr;
}

gboolean DefinirUri(GstURIHandler*, const gchar*, GError**)
{
    return TRUE;
}

void InitialiserInterface(gpointer interface, gpointer)
{
    auto* i = static_cast<GstURIHandlerInterface*>(interface);
    i->get_type = TypeUri;
    i->get_protocols = Protocoles;
    i->get_uri = Uri;
    i->set_uri = DefinirUri;
}

void InitialiserClasse(gpointer classe, gpointer)
{
    parente = GST_ELEMENT_CLASS(g_type_class_peek_parent(classe));
    auto* c = GST_ELEMENT_CLASS(classe);
    c->change_state = Changer;
    gst_element_class_set_static_metadata(c, "Verbarium guard", "Source", "Refuses the addresses pages may not reach",
                                          "Verbarium 3");
}

bool Installer()
{
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return false;
    QList<QByteArray> noms;
    GList* fabriques = gst_registry_get_feature_list(gst_registry_get(), GST_TYPE_ELEMENT_FACTORY);
    for (GList* f = fabriques; f; f = f->next) {
        auto* fabrique = GST_ELEMENT_FACTORY(f->data);
        if (gst_element_factory_get_uri_type(fabrique) != GST_URI_SRC)
            continue;
        for (const gchar* const* p = gst_element_factory_get_uri_protocols(fabrique); p && *p; ++p) {
            const QByteArray nom = QByteArray(*p).toLower();
            if (!Admis(nom.constData()) && !noms.contains(nom))
                noms << nom;
        }
    }
    gst_plugin_feature_list_free(fabriques);
    if (noms.isEmpty())
        return true;
    auto** protocoles = new gchar*[size_t(noms.size()) + 1];
    for (int k = 0; k < noms.size(); ++k)
        protocoles[k] = g_strdup(noms.at(k).constData());
    protocoles[noms.size()] = nullptr;
    liste = protocoles;
    const GType type = g_type_register_static_simple(GST_TYPE_ELEMENT, "Vm3GardeMedias", sizeof(ClasseGarde),
                                                      InitialiserClasse, sizeof(Garde), nullptr, GTypeFlags(0));
    static const GInterfaceInfo interface = {InitialiserInterface, nullptr, nullptr};
    g_type_add_interface_static(type, GST_TYPE_URI_HANDLER, &interface);
    // Above every other source of these protocols.
    return gst_element_register(nullptr, "vm3gardemedias", GST_RANK_PRIMARY + 1000, type);
}

} // namespace

QUrl FeuilleControlesMedias()
{
    // The whole table's words go to one element, which keeps its place in
    // the bar.
    static const QByteArray feuille = "audio::-webkit-media-controls-status-display,\n"
                                      "video::-webkit-media-controls-status-display {\n"
                                      "    visibility: hidden !important;\n"
                                      "}\n";
    return QUrl(QStringLiteral("data:text/css;charset=utf-8;base64,") + QString::fromLatin1(feuille.toBase64()));
}

bool GarderMedias()
{
    static const bool installe = Installer();
    return installe;
}

} // namespace vue
