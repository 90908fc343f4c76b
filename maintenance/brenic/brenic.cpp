// brenic.cpp - BRENIC, the patch client.
#define MODULO_FUENTE "brenic (MANTENIMIENTO)"
#include "brenic.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "brenc_cliente.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "plat_edicion.h"
#include "plat_http.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "progreso.h"
#include "recurgen.h"
#include "sesenlace.h"
#include "sesion.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "version.h"

// Catalog texts past the ones of the request and the chain.
enum {
    // The numbers are positions in the BRENC_CATALOGO catalog and must match it. Several texts
    // serve as formats, for instance TXT_DESCARGA with the patch name and TXT_PREGUNTA_VERSION
    // with two versions, so their placeholders must fit the arguments passed here.
    TXT_TITULO = 0, TXT_PIDE = 1, TXT_RESPUESTA = 2, TXT_DESCARGA = 3, TXT_APLICA = 4, TXT_SIN_PARCHES = 5,
    TXT_PREGUNTA_VERSION = 6, TXT_FALLO_PARCHE = 8, TXT_INDICE = 9, TXT_FALLO_PETICION = 10, TXT_FALLO_LECTURA = 11,
    TXT_PREGUNTA_INICIO = 12, TXT_CODIGO = 13, TXT_VERSION_DESPUES = 14, TXT_CLAVE_TITULO = 15, TXT_CLAVE_USUARIO = 16,
    TXT_CLAVE_CLAVE = 17, TXT_SIN_SERVIDOR = 18
};

#define BRENC_SOLO_HTTP "Solamente se pueden usar URLs que comiencen por 'http://'"

namespace {

// Null before the window is made and again after prg_fin, so the helpers test it before each use.
progreso_t *s_progreso = nullptr;
// Set by descarga_cadena, read by aplica_cadena and emptied by al_salir, which removes the folder.
std::string s_carpeta;   // the private folder of this run's files ("" none)

// The run's credentials: kept for the run's later requests, wiped at exit.
std::string s_usuario, s_clave;
// Set only after the dialog was answered with OK; a cancelled dialog leaves it as it was.
bool s_hay_credenciales = false;

const char *texto(uint16_t n) { return msg_texto(BRENC_CATALOGO, n); }

void borra_cadena(std::string *s)
{
    // Writing through volatile keeps the compiler from dropping the zeros as useless just before
    // clear(). An empty string gives a null pointer and skips the loop.
    volatile char *c = s->empty() ? nullptr : &(*s)[0];
    for (size_t i = 0; c != nullptr && i < s->size(); i++) c[i] = 0;
    s->clear();
}

// At any end (errors end the program from their box): the files of the
// private folder that have not run, and the folder, go; the credentials are
// wiped.
void al_salir()
{
    if (!s_carpeta.empty()) {
        std::string c = s_carpeta;
        s_carpeta.clear();
        if (DIR *d = opendir(c.c_str())) {
            // Names are collected first and deleted after closedir, because removing entries while
            // readdir walks the folder may change what it returns.
            std::vector<std::string> nombres;
            while (struct dirent *e = readdir(d))
                if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) nombres.push_back(e->d_name);
            closedir(d);
            // Deletion goes through this descriptor, so the names are resolved in the folder
            // opened here and not through its path again; a link in the folder's place is not
            // followed.
            int fd = open(c.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
            for (const std::string &n : nombres)
                if (fd >= 0) unlinkat(fd, n.c_str(), 0);
            if (fd >= 0) close(fd);
        }
        // rmdir removes only an empty folder; should a file resist deletion, the folder stays.
        rmdir(c.c_str());
    }
    borra_cadena(&s_usuario);
    borra_cadena(&s_clave);
}

// With ENPRUEBA, the name of each step of a request, before the step.
void traza(const char *paso)
{
    // The step goes through "%s", so a percent sign in it would not be read as a format.
    if (plat_entorno_definido("ENPRUEBA") && s_progreso != nullptr) prg_incidencia(s_progreso, FALSO, FALSO, 0, "%s", paso);
}

// The user closed the progress window: the run ends.
void comprueba_cancelado()
{
    // exit runs al_salir, so a cancelled run also loses its files and credentials. Cancelling is
    // noticed only where this is called, between requests and not inside one.
    if (s_progreso != nullptr && prg_cancelado(&s_progreso)) exit(-1);
}

/* ---------------------------------------------------------------- the password dialog */

// A dialog of user name and password (the password item masked): 1 and the
// two texts on OK, 0 on cancel.
int pide_credenciales(std::string *usuario, std::string *clave)
{
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, texto(TXT_CLAVE_TITULO), 1, 0);
    if (d == NULL) return 0;
    int16_t x, y;
    const char *etiquetas[2] = {texto(TXT_CLAVE_USUARIO), texto(TXT_CLAVE_CLAVE)};
    // The longest label sets the column of both edit fields: with labels of 7 and 5 characters,
    // ancho is 7 and both fields start in column 9.
    size_t ancho = 0;
    for (const char *e : etiquetas) ancho = std::max(ancho, strlen(e));
    qitem campos[2];
    for (int16_t i = 0; i < 2; i++) {
        res_CeldaAPunto(static_cast<int16_t>(i + 1), 1, &x, &y);
        dlg_NuevoItem(d, NULL, static_cast<int16_t>(2 + i), x, y, 0, 0, 0, etiquetas[i], 1, _TextoEstatico, NULL, NULL);
        res_CeldaAPunto(static_cast<int16_t>(i + 1), static_cast<int16_t>(ancho + 2), &x, &y);
        // The fields are items 0 and 1, their labels 2 and 3, the buttons 4 and 5. The returned
        // items are kept because the texts are read through them after the dialog ends.
        campos[i] = dlg_NuevoItem(d, NULL, i, x, y, 0, 0, ITEM_HABILITADO, "[30]", 4, _EditText, NULL, NULL);
    }
    // Done before the dialog runs, so the password is masked from the first key. The OR keeps the
    // style bits the control already has.
    if (campos[1] != NULL && campos[1]->hWControl != NULL)
        plat_ventana_pon_estilo(campos[1]->hWControl, plat_ventana_estilo(campos[1]->hWControl) | PLAT_ES_PASSWORD);
    res_CeldaAPunto(4, 1, &x, &y);
    dlg_NuevoItem(d, NULL, 4, x, y, 0, 0, ITEM_HABILITADO, di_TextoAceptar(Internacional.idioma), 1, _BotonOK, NULL, NULL);
    res_CeldaAPunto(4, static_cast<int16_t>(ancho + 20), &x, &y);
    dlg_NuevoItem(d, NULL, 5, x, y, 0, 0, ITEM_HABILITADO, di_TextoCancelar(Internacional.idioma), 1, _BotonCancel,
                  NULL, NULL);
    int16_t r = dlg_EjecutaDlog(d);
    int ok = 0;
    // Anything but 1 counts as cancel and leaves the caller's strings untouched.
    if (r == 1 && campos[0] != NULL && campos[1] != NULL) {
        const char *u = dlg_GetTextoItem(campos[0]);
        char *c = dlg_GetTextoItem(campos[1]);
        *usuario = u != NULL ? u : "";
        *clave = c != NULL ? c : "";
        if (c != NULL) memset(c, 0, strlen(c));   // the item's copy goes now
        ok = 1;
    }
    // Only now, as the texts above belong to items of this dialog and had to be copied first.
    dlg_LiberaDlog(d);
    return ok;
}

// One per call of pide: it tells a first demand for credentials from a repeated one within the
// same request.
struct Peticion {
    bool pregunto = false;   // credentials asked during this request
};

// Called by the HTTP layer when it wants a user and password. A first call hands out the stored
// pair, if there is one; another call in the same request opens the dialog, since the stored pair
// has already been given, and the new answer replaces it for later requests. So the user is
// normally asked once for the index and not again for each patch. false means the user cancelled.
bool credenciales(void *ctx, int, bool, std::string *usuario, std::string *clave)
{
    Peticion *p = static_cast<Peticion *>(ctx);
    traza("credenciales");
    // the run's credentials first, once a request; then the question
    if (s_hay_credenciales && !p->pregunto) {
        p->pregunto = true;
        *usuario = s_usuario;
        *clave = s_clave;
        return true;
    }
    // Also set when there was no stored pair, so a second call asks again instead of repeating
    // what was just typed.
    p->pregunto = true;
    if (!pide_credenciales(&s_usuario, &s_clave)) return false;
    s_hay_credenciales = true;
    *usuario = s_usuario;
    *clave = s_clave;
    return true;
}

/* ---------------------------------------------------------------- requests */

struct Cuerpo {
    std::vector<uint8_t> datos;
    bool con_cuenta = false;   // show the running total
};

// Receives the body piece by piece and appends each one. It returns true in every case; the size
// limit travels separately, in tam_max.
bool recibe(void *ctx, const uint8_t *d, size_t n)
{
    Cuerpo *c = static_cast<Cuerpo *>(ctx);
    c->datos.insert(c->datos.end(), d, d + n);
    if (c->con_cuenta && s_progreso != nullptr)
        prg_mensaje_temporal(s_progreso, "%lu bytes", static_cast<unsigned long>(c->datos.size()));
    return true;
}

uint64_t tam_maximo()
{
    const char *v = plat_entorno("VELK_PARCHES_MAX");
    if (v == nullptr || *v == '\0') return BRENC_MAX_DEFECTO;
    char *fin = nullptr;
    unsigned long long n = strtoull(v, &fin, 10);
    // The whole text must be a number above zero: "500MB" stops at the M and falls back to the
    // default, as do "0" and an unset or empty setting.
    return (fin != nullptr && *fin == '\0' && n > 0) ? n : BRENC_MAX_DEFECTO;
}

// One file of the server, whole, into *c; a failure ends the run with its
// box (10: no answer or a refused one; 11: the body could not be read whole).
void pide(const std::string &base, const char *nombre, Cuerpo *c)
{
    // base already ends in "/", so the test setting only slips in a folder: "prueba/indice.txt"
    // instead of "indice.txt".
    std::string url = base + (plat_entorno_definido("ENPRUEBA") ? "prueba/" : "") + nombre;
    traza("plat_http_url_valida");
    if (!plat_http_url_valida(url.c_str())) di_DlogError("%s", -1, BRENC_SOLO_HTTP);
    Peticion p;
    plat_http_peticion pet;
    pet.agente = "BRENIC";
    pet.cabeceras = "Accept: text/*\r\n";
    pet.tam_max = tam_maximo();
    pet.sumidero = recibe;
    // The request carries the addresses of c and of the local p, which must outlive plat_http_get;
    // both do, as the call is made in this function.
    pet.ctx_sumidero = c;
    pet.credenciales = credenciales;
    pet.ctx_credenciales = &p;
    if (s_progreso != nullptr) prg_incidencia(s_progreso, FALSO, FALSO, 0, "%s", texto(TXT_PIDE));
    traza("plat_http_get");
    plat_http_respuesta r;
    plat_http_t e = plat_http_get(url.c_str(), pet, &r);
    switch (e) {
    case PLAT_HTTP_BIEN: break;
    case PLAT_HTTP_URL: di_DlogError("%s", -1, BRENC_SOLO_HTTP); break;
    case PLAT_HTTP_CONEXION:
    case PLAT_HTTP_ESTADO: di_DlogError(texto(TXT_FALLO_PETICION), -1, url.c_str()); break;
    default: di_DlogError(texto(TXT_FALLO_LECTURA), -1, url.c_str()); break;
    }
    if (e != PLAT_HTTP_BIEN) exit(-1);   // the boxes above end the run
    if (s_progreso != nullptr) prg_incidencia(s_progreso, FALSO, FALSO, 0, "%s", texto(TXT_RESPUESTA));
}

// "" stands for a path that could not be translated; callers test for it or let the opening of the
// file fail.
std::string ruta_sistema(const char *suite)
{
    char r[4096];
    if (plat_ruta_sistema(suite, r, sizeof r) != 0) return "";
    return r;
}

// The server's base: the setting, its "/patches/" added.
std::string base_servidor()
{
    const char *v = plat_entorno("VELK_PARCHES_URL");
    if (v == nullptr || *v == '\0') di_DlogError(texto(TXT_SIN_SERVIDOR), -1);
    // Stops the run should the box return; v could be null in the next line otherwise.
    if (v == nullptr || *v == '\0') exit(-1);
    std::string b = v;
    while (!b.empty() && b.back() == '/') b.pop_back();
    // The slashes at the end were removed first, so the address gets exactly one before "patches"
    // whether or not the setting ended in one.
    b += "/patches/";
    if (!plat_http_url_valida(b.c_str())) di_DlogError("%s", -1, BRENC_SOLO_HTTP);
    return b;
}

void datos_pantalla(struct punto_t *, double *ancho, double *alto, double *escala)
{
    *ancho = *alto = 1;
    *escala = 1;
}

/* ---------------------------------------------------------------- the chain */

std::vector<std::string> lee_cadena(const std::string &base, const std::string &version)
{
    // Fetches the index, lists its names in the progress window and returns the chain for this
    // version; it is empty when no patch starts from it.
    if (s_progreso != nullptr) prg_incidencia(s_progreso, FALSO, FALSO, 0, "%s", texto(TXT_INDICE));
    Cuerpo c;
    pide(base, "indice.txt", &c);
    comprueba_cancelado();
    std::vector<std::string> nombres, rechazados;
    if (brenc_lee_indice(reinterpret_cast<const char *>(c.datos.data()), c.datos.size(), &nombres, &rechazados) !=
        BRENC_INDICE_BIEN) {
        // Built the same way as in pide, so the box shows the address that was really read.
        std::string url = base + (plat_entorno_definido("ENPRUEBA") ? "prueba/" : "") + "indice.txt";
        di_DlogError(texto(TXT_FALLO_LECTURA), -1, url.c_str());
        exit(-1);
    }
    if (s_progreso != nullptr) {
        for (const std::string &n : nombres) prg_incidencia(s_progreso, FALSO, FALSO, 0, "%s", n.c_str());
        for (const std::string &n : rechazados) prg_incidencia(s_progreso, FALSO, FALSO, 2, "%s", n.c_str());
    }
    comprueba_cancelado();
    return brenc_cadena(nombres, version.c_str());
}

// Every patch downloaded, verified and written as the program that will
// run, before the first one runs.
void descarga_cadena(const std::string &base, const std::vector<std::string> &cadena)
{
    if (!vdir_existe_fichero(BRENC_TEMP)) vdir_crea_directorio("c:\\temp");
    std::string temp = ruta_sistema("c:\\temp");
    // The path is kept in s_carpeta at once, so that al_salir removes the folder whichever way the
    // run ends from here on.
    s_carpeta = temp.empty() ? "" : brenc_carpeta_privada(temp.c_str());
    if (s_carpeta.empty()) {
        di_DlogError(texto(TXT_FALLO_PARCHE), -1);
        exit(-1);
    }
    // An empty setting counts as unset. A path that cannot be translated arrives as "", and
    // brenc_verifica then answers BRENC_FIRMA_SIN_CLAVE and the run ends below.
    std::string clave = ruta_sistema(plat_entorno("VELK_PARCHES_CLAVE") != nullptr && *plat_entorno("VELK_PARCHES_CLAVE")
                                         ? plat_entorno("VELK_PARCHES_CLAVE")
                                         : BRENC_CLAVE_DEFECTO);
    for (const std::string &n : cadena) {
        comprueba_cancelado();
        if (s_progreso != nullptr) prg_incidencia(s_progreso, FALSO, FALSO, 0, texto(TXT_DESCARGA), n.c_str());
        // A new body for each patch; reusing one would append this file to the previous.
        Cuerpo c;
        c.con_cuenta = true;
        pide(base, n.c_str(), &c);
        size_t largo = 0;
        brenc_firma_t f = brenc_verifica(c.datos.data(), c.datos.size(), n.c_str(), clave.c_str(), &largo);
        // The order matters: largo is valid only after BRENC_FIRMA_BIEN, and the || skips the
        // writing otherwise. largo leaves out the 92 bytes of the trailer, so only the program is
        // written. One bad patch ends the run before any has been run.
        if (f != BRENC_FIRMA_BIEN || !brenc_graba_programa(s_carpeta, n.c_str(), c.datos.data(), largo)) {
            if (s_progreso != nullptr) prg_incidencia_error(s_progreso, FALSO, FALSO, "%s", n.c_str());
            di_DlogError(texto(TXT_FALLO_PARCHE), -1);
            exit(-1);
        }
    }
    comprueba_cancelado();
}

std::string version_instalada()
{
    char *v = ver_version_programa();
    std::string r = v != NULL ? v : "";
    // The text is copied into r before it is released; a null answer becomes "", which
    // brenc_mascara refuses.
    if (v != NULL) cad_libera(v);
    return r;
}

// Runs the patches strictly in chain order, each one starting from the version the previous one
// left. The first problem ends the run; patches already applied stay applied, and al_salir clears
// the ones not run.
void aplica_cadena(const std::vector<std::string> &cadena)
{
    for (const std::string &n : cadena) {
        if (s_progreso != nullptr) prg_incidencia(s_progreso, FALSO, FALSO, 0, texto(TXT_APLICA), n.c_str());
        std::string programa = s_carpeta + "/" + n;
        int codigo = plat_proceso_ejecuta(programa.c_str(), NULL);
        // Removed before the exit code is looked at, so a patch that failed does not stay behind
        // either.
        if (unlink(programa.c_str()) != 0) {
            aviso_interno("#995#", CIERTO, programa.c_str());
            exit(4);
        }
        // -1 gets the general failure box; any other code that is not 0 is shown with its number.
        if (codigo == -1) {
            di_DlogError(texto(TXT_FALLO_PARCHE), -1);
            exit(-1);
        }
        if (codigo != 0) {
            di_DlogError(texto(TXT_CODIGO), -1, codigo);
            exit(-1);
        }
        // The version is read again after each patch rather than assumed. From 12.3.a, 12act3ab
        // must leave 12.3.b, or the next patch, 12act3bc, would run on a version it does not start
        // from.
        std::string esperada = brenc_version_destino(n), v = version_instalada();
        if (v != esperada) {
            di_DlogError(texto(TXT_VERSION_DESPUES), -1, n.c_str(), v.c_str(), esperada.c_str());
            exit(-1);
        }
    }
}

// Compares this process's own path with BRENC_EXE, without regard to case; a path that cannot be
// obtained or translated counts as no.
bool es_el_ejecutable_temporal()
{
    char propio[4096];
    if (plat_ruta_modulo(propio, sizeof propio) != 0) return false;
    std::string esperado = ruta_sistema(BRENC_EXE);
    return !esperado.empty() && cad_cadenas_iguales_may_o_min(propio, esperado.c_str());
}

} // namespace

int brenic_principal(int, char **)
{
    // Registered before anything that can end the run, because most failures leave through exit
    // and rely on it for the cleaning.
    atexit(al_salir);
    conf_lee_internacional(NULL);
    if (!es_el_ejecutable_temporal()) aviso_interno_y_salir(-1, "cad_cadenas_iguales_may_o_min(path, brenc_EXE)", FALSO);

    s_progreso = prg_crea_sin_fichero(NULL, NULL, texto(TXT_TITULO), 20, 40, FALSO, FALSO, FALSO);
    ASERTO_PUNTERO(s_progreso);
    if (s_progreso == nullptr) return -1;
    bucle_Inicializa(prg_ventana(s_progreso), 1, BRENC_CATALOGO, 1);   // the program has one instance handle
    ses_ConectaDialogos(NULL, NULL);   // a recorded session answers the dialogs
    ses_InicSesiones(datos_pantalla);

    if (di_DlogSiNo("%s", texto(TXT_PREGUNTA_INICIO)) != 1) exit(-1);
    const std::string base = base_servidor();
    const std::string version = version_instalada();
    char mascara[8];
    // Only the form of the version matters here; brenc_cadena builds its own mask. Checking now
    // keeps a malformed version from looking like a plain lack of patches, since both give an
    // empty chain.
    if (!brenc_mascara(version.c_str(), mascara)) aviso_interno_y_salir(-1, "mascara: %s", FALSO, version.c_str());

    std::vector<std::string> cadena = lee_cadena(base, version);
    if (!cadena.empty()) {
        // The last patch decides the version offered: a chain ending in 12act3bc announces 12.3.c.
        std::string nueva = brenc_version_destino(cadena.back());
        // Any answer but 1 downloads nothing and goes on to the normal end with result 0.
        if (di_DlogSiNo(texto(TXT_PREGUNTA_VERSION), version.c_str(), nueva.c_str()) == 1) {
            descarga_cadena(base, cadena);
            aplica_cadena(cadena);
        }
    } else {
        di_DlogInfo("%s", texto(TXT_SIN_PARCHES));
    }
    bucle_Finaliza();
    if (s_progreso != nullptr) prg_fin(s_progreso);
    // Cleared so that the helpers, which test for null, do not use the finished window.
    s_progreso = nullptr;
    return 0;
}
