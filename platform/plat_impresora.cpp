// plat_impresora.cpp - the virtual printer: its profile, device contexts,
// page images and transcripts.
#include "plat_impresora.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "plat_fichero.h"
#include "plat_png.h"
#include "plat_sistema.h"
#include "plat_unidad.h"

// Acts as a printer without a device: it reads printers from an INI profile, draws pages into an
// image in memory, and writes them as PNG files beside a text transcript. Printers come from the
// profile's devices section through claves and busca_impresora, which the dialogs and
// plat_imp_crea_dc both use. A device context goes through start document, start page, text, end
// page and end document, with en_documento and en_pagina refusing starts and ends out of turn. The
// queued dialog answers, the call counters, the job number and the next print file are statics
// shared by the whole process.
#define PPP_DEFECTO 300
#define ANCHO_MM_DEFECTO 210
#define ALTO_MM_DEFECTO 297
#define PUNTOS_FUENTE 12   // the printer's font: 12 points, 10 characters an inch

// ---------------------------------------------------------------------------
// The profile
// ---------------------------------------------------------------------------

static std::string s_fichero_perfil;

// The environment is read on each call, so a change takes effect at once. VELK_IMPRESORAS names
// the file itself; VELK_RAIZ, or .velk under HOME, names its folder. The pointer returned belongs
// to a static string and holds until the next call.
const char *plat_perfil_fichero(void)
{
    const char *f = getenv("VELK_IMPRESORAS");
    if (f != NULL && f[0] != '\0') {
        s_fichero_perfil = f;
    } else {
        const char *raiz = getenv("VELK_RAIZ");
        std::string r;
        if (raiz != NULL && raiz[0] != '\0')
            r = raiz;
        else if (getenv("HOME") != NULL)
            r = std::string(getenv("HOME")) + "/.velk";
        else
            r = "/tmp/velk";
        s_fichero_perfil = r + "/impresoras.ini";
    }
    return s_fichero_perfil.c_str();
}

static std::string recorta(const std::string &s)
{
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Lines of the profile, without their line ends; *crlf when they end in CR LF.
static std::vector<std::string> lee_perfil(bool *crlf)
{
    std::vector<std::string> lineas;
    if (crlf != NULL)
        *crlf = false;
    FILE *f = fopen(plat_perfil_fichero(), "rb");
    if (f == NULL)
        return lineas;
    std::string l;
    int c;
    while ((c = fgetc(f)) != EOF) {
        if (c == '\n') {
            // One CR LF line is enough to set the flag, and plat_perfil_escribe then gives that
            // ending to the whole file.
            if (!l.empty() && l.back() == '\r') {
                l.pop_back();
                if (crlf != NULL)
                    *crlf = true;
            }
            lineas.push_back(l);
            l.clear();
        } else {
            l += (char)c;
        }
    }
    if (!l.empty())
        lineas.push_back(l);
    fclose(f);
    return lineas;
}

static bool es_seccion(const std::string &linea, std::string *nombre)
{
    std::string t = recorta(linea);
    if (t.size() < 2 || t[0] != '[' || t.back() != ']')
        return false;
    if (nombre != NULL)
        *nombre = recorta(t.substr(1, t.size() - 2));
    return true;
}

// Key and value of a line "key=value"; false for other lines.
static bool es_clave(const std::string &linea, std::string &clave, std::string &valor)
{
    std::string t = recorta(linea);
    if (t.empty() || t[0] == ';')
        return false;
    size_t igual = t.find('=');
    if (igual == std::string::npos)
        return false;
    // Cut at the first '=', so "a=b=c" gives key a and value b=c.
    clave = recorta(t.substr(0, igual));
    valor = recorta(t.substr(igual + 1));
    return !clave.empty();
}

// The keys of a section, in file order.
static std::vector<std::pair<std::string, std::string>> claves(const char *seccion)
{
    std::vector<std::pair<std::string, std::string>> r;
    bool dentro = false;
    for (const std::string &l : lee_perfil(NULL)) {
        std::string nombre, clave, valor;
        if (es_seccion(l, &nombre)) {
            // Section names match in any case, and a section that appears twice yields the keys of
            // both parts.
            dentro = strcasecmp(nombre.c_str(), seccion) == 0;
            continue;
        }
        if (dentro && es_clave(l, clave, valor))
            r.push_back({clave, valor});
    }
    return r;
}

// With clave NULL it lists the key names of the section, otherwise it copies one value. Either way
// the text is cut to fit tam, and the count returned leaves out the final terminator.
int32_t plat_perfil_lee(const char *seccion, const char *clave, const char *defecto, char *buf, int32_t tam)
{
    if (buf == NULL || tam <= 0)
        return 0;
    buf[0] = '\0';
    if (seccion == NULL)
        return 0;
    const auto c = claves(seccion);
    if (clave == NULL) {
        if (tam < 2) {
            buf[0] = '\0';
            return 0;
        }
        int32_t n = 0;
        for (const auto &kv : c) {
            for (char ch : kv.first) {
                // Keys AB and C in a buffer of 10 give AB, 0, C, 0, 0 and return 5. With tam 5 the
                // limit is 3: AB and its zero fit, C does not, and the last two bytes are set to
                // zero.
                if (n >= tam - 2) {
                    buf[tam - 2] = '\0';
                    buf[tam - 1] = '\0';
                    return tam - 2;
                }
                buf[n++] = ch;
            }
            if (n >= tam - 2) {
                buf[tam - 2] = '\0';
                buf[tam - 1] = '\0';
                return tam - 2;
            }
            buf[n++] = '\0';
        }
        buf[n] = '\0';
        return n;
    }
    // The default applies when the key is absent; a key with nothing after '=' gives an empty
    // value.
    std::string valor = defecto != NULL ? defecto : "";
    for (const auto &kv : c)
        if (strcasecmp(kv.first.c_str(), clave) == 0) {
            // The first of several equal keys wins, the same one plat_perfil_escribe replaces.
            valor = kv.second;
            break;
        }
    if ((int32_t)valor.size() >= tam) {
        memcpy(buf, valor.data(), (size_t)tam - 1);
        buf[tam - 1] = '\0';
        return tam - 1;
    }
    memcpy(buf, valor.c_str(), valor.size() + 1);
    return (int32_t)valor.size();
}

// Rewrites the whole profile with one key changed. A null valor removes the key; when the key is
// not there the file is still written again and the call succeeds.
BOOL plat_perfil_escribe(const char *seccion, const char *clave, const char *valor)
{
    if (seccion == NULL || clave == NULL)
        return FALSO;
    bool crlf = false;
    std::vector<std::string> lineas = lee_perfil(&crlf);
    const std::string nueva = std::string(clave) + "=" + (valor != NULL ? valor : "");
    bool dentro = false, hecho = false;
    // Index of the last line of the section with something on it, or -1 when the section is not
    // there. For [a], x=1, a blank line and [b] it ends at 1, so a new key goes in at 2, before
    // the blank.
    long fin_seccion = -1;
    for (size_t i = 0; i < lineas.size() && !hecho; i++) {
        std::string nombre, k, v;
        if (es_seccion(lineas[i], &nombre)) {
            dentro = strcasecmp(nombre.c_str(), seccion) == 0;
            if (dentro)
                fin_seccion = (long)i;
            continue;
        }
        if (!dentro)
            continue;
        if (es_clave(lineas[i], k, v) && strcasecmp(k.c_str(), clave) == 0) {
            if (valor != NULL)
                lineas[i] = nueva;
            else
                lineas.erase(lineas.begin() + (long)i);
            hecho = true;
        } else if (!recorta(lineas[i]).empty()) {
            fin_seccion = (long)i;
        }
    }
    if (!hecho && valor != NULL) {
        if (fin_seccion < 0) {
            lineas.push_back(std::string("[") + seccion + "]");
            lineas.push_back(nueva);
        } else {
            lineas.insert(lineas.begin() + fin_seccion + 1, nueva);
        }
    }
    // Crash-safe: a temporary file in the same folder, flushed, then renamed.
    const std::string destino = plat_perfil_fichero();
    std::string plantilla = destino + ".XXXXXX";
    std::vector<char> nombre(plantilla.begin(), plantilla.end());
    nombre.push_back('\0');
    int fd = mkstemp(nombre.data());
    if (fd < 0)
        return FALSO;
    FILE *f = fdopen(fd, "wb");
    if (f == NULL) {
        close(fd);
        unlink(nombre.data());
        return FALSO;
    }
    bool bien = true;
    for (const std::string &l : lineas) {
        bien = bien && fwrite(l.data(), 1, l.size(), f) == l.size();
        bien = bien && fputs(crlf ? "\r\n" : "\n", f) >= 0;
    }
    // fflush moves stdio's buffer to the kernel and fsync moves it to the disk; both come before
    // the rename, or a crash could leave the profile's name on an incomplete file.
    bien = bien && fflush(f) == 0 && fsync(fileno(f)) == 0;
    // fclose stands first so that the stream is closed even after a failed write.
    bien = fclose(f) == 0 && bien;
    struct stat st;
    // mkstemp creates the file for its owner alone; the permissions of the profile being replaced
    // are carried over.
    if (stat(destino.c_str(), &st) == 0)
        chmod(nombre.data(), st.st_mode & 07777);
    if (!bien || rename(nombre.data(), destino.c_str()) != 0) {
        unlink(nombre.data());
        return FALSO;
    }
    return CIERTO;
}

// Has nothing to drop, because lee_perfil opens the file anew on each read.
void plat_perfil_vacia_cache(void) {}

// ---------------------------------------------------------------------------
// Printers of the profile
// ---------------------------------------------------------------------------

namespace {
// One line of the devices section, "name=driver,port,ppp,width,height,technology", with the sizes
// in millimetres.
struct impresora {
    std::string nombre, controlador, puerto;
    int ppp = PPP_DEFECTO;
    int ancho_mm = ANCHO_MM_DEFECTO, alto_mm = ALTO_MM_DEFECTO;
    int tecnologia = PLAT_TEC_IMPRESORA;
};
}   // namespace

// An empty field is kept, so "a,,b" gives three, and an empty text gives one empty field: the
// result has at least one entry.
static std::vector<std::string> campos(const std::string &s)
{
    std::vector<std::string> r;
    size_t i = 0;
    for (;;) {
        size_t c = s.find(',', i);
        r.push_back(recorta(s.substr(i, c == std::string::npos ? std::string::npos : c - i)));
        if (c == std::string::npos)
            break;
        i = c + 1;
    }
    return r;
}

static int entero(const std::vector<std::string> &c, size_t i, int defecto, int minimo, int maximo)
{
    if (i >= c.size() || c[i].empty())
        return defecto;
    char *fin = NULL;
    long v = strtol(c[i].c_str(), &fin, 10);
    // A value outside the range is replaced by the default, not moved to the nearest end: 5000 ppp
    // gives 300. strtol caps an overflow at the limits of long, which the range test also turns
    // away.
    if (fin == NULL || *fin != '\0' || v < minimo || v > maximo)
        return defecto;
    return (int)v;
}

static bool busca_impresora(const char *nombre, impresora &imp)
{
    if (nombre == NULL)
        return false;
    for (const auto &kv : claves("devices")) {
        // Compared exactly, case included, unlike the keys in plat_perfil_lee.
        if (kv.first != nombre)
            continue;
        const std::vector<std::string> c = campos(kv.second);
        imp.nombre = kv.first;
        imp.controlador = c.size() > 0 ? c[0] : "";
        imp.puerto = c.size() > 1 ? c[1] : "";
        // For "Laser=PS,LPT1,600" ppp is 600 and the missing fields give 210 x 297 mm.
        imp.ppp = entero(c, 2, PPP_DEFECTO, 50, 1200);
        imp.ancho_mm = entero(c, 3, ANCHO_MM_DEFECTO, 10, 1000);
        imp.alto_mm = entero(c, 4, ALTO_MM_DEFECTO, 10, 1000);
        imp.tecnologia = entero(c, 5, PLAT_TEC_IMPRESORA, 0, 6);
        return true;
    }
    return false;
}

static void copia(char *dest, size_t tam, const std::string &s)
{
    snprintf(dest, tam, "%s", s.c_str());
}

// Finds the default printer without asking. The outputs are set to NULL first, so they hold
// nothing to free when FALSO is returned; otherwise the caller frees them with the two
// plat_imp_libera functions.
BOOL plat_imp_dialogo_defecto(plat_imp_modo_t **modo, plat_imp_nombres_t **nombres)
{
    if (modo != NULL)
        *modo = NULL;
    if (nombres != NULL)
        *nombres = NULL;
    char def[256];
    plat_perfil_lee("windows", "device", "", def, sizeof def);
    const std::vector<std::string> c = campos(def);
    impresora imp;
    // campos returns an empty first field when no default is set; no key is empty, so
    // busca_impresora fails and the first listed printer is taken.
    if (c.empty() || !busca_impresora(c[0].c_str(), imp)) {
        // No default named: the first printer listed, as the system does.
        const auto todas = claves("devices");
        if (todas.empty() || !busca_impresora(todas[0].first.c_str(), imp))
            return FALSO;
    } else {
        // The device entry reads name, driver, port, and what it gives wins over the devices line.
        if (c.size() > 1 && !c[1].empty())
            imp.controlador = c[1];
        if (c.size() > 2 && !c[2].empty())
            imp.puerto = c[2];
    }
    if (modo != NULL) {
        *modo = (plat_imp_modo_t *)calloc(1, sizeof(plat_imp_modo_t));
        copia((*modo)->dispositivo, sizeof (*modo)->dispositivo, imp.nombre);
        (*modo)->orientacion = 1;
        (*modo)->copias = 1;
    }
    if (nombres != NULL) {
        *nombres = (plat_imp_nombres_t *)calloc(1, sizeof(plat_imp_nombres_t));
        copia((*nombres)->controlador, sizeof (*nombres)->controlador, imp.controlador);
        copia((*nombres)->dispositivo, sizeof (*nombres)->dispositivo, imp.nombre);
        copia((*nombres)->puerto, sizeof (*nombres)->puerto, imp.puerto);
    }
    return CIERTO;
}

void plat_imp_libera_modo(plat_imp_modo_t *modo) { free(modo); }
void plat_imp_libera_nombres(plat_imp_nombres_t *nombres) { free(nombres); }

namespace {
// One prepared answer for a dialog, so that it can finish without a person. cancela stands for
// giving up; the other fields then go unread.
struct respuesta_configura {
    bool cancela;
    std::string impresora;
    int orientacion, copias;
};
}   // namespace
static std::deque<respuesta_configura> s_configura;

void plat_imp_encola_configura(const char *impresora, int orientacion, int copias)
{
    respuesta_configura r;
    r.cancela = impresora == NULL;
    r.impresora = impresora ? impresora : "";
    r.orientacion = orientacion;
    r.copias = copias;
    s_configura.push_back(r);
}

static std::deque<respuesta_configura> s_pagina;
static int s_veces_configura = 0, s_veces_pagina = 0;

void plat_imp_encola_pagina(const char *impresora, int orientacion)
{
    respuesta_configura r;
    r.cancela = impresora == NULL;
    r.impresora = impresora ? impresora : "";
    r.orientacion = orientacion;
    r.copias = 1;
    s_pagina.push_back(r);
}

void plat_imp_reinicia_dialogo(void)
{
    s_configura.clear();
    s_pagina.clear();
    s_veces_configura = s_veces_pagina = 0;
}

int plat_imp_veces_configura(void) { return s_veces_configura; }
int plat_imp_veces_pagina(void) { return s_veces_pagina; }

static BOOL dialogo_impresora(std::deque<respuesta_configura> &cola, plat_imp_modo_t **modo,
                              plat_imp_nombres_t **nombres);

BOOL plat_imp_dialogo_configura(struct plat_ventana_opaca *propietario, plat_imp_modo_t **modo,
                                plat_imp_nombres_t **nombres)
{
    (void)propietario;
    s_veces_configura++;
    return dialogo_impresora(s_configura, modo, nombres);
}

BOOL plat_imp_dialogo_pagina(struct plat_ventana_opaca *propietario, plat_imp_modo_t **modo,
                             plat_imp_nombres_t **nombres)
{
    (void)propietario;
    s_veces_pagina++;
    return dialogo_impresora(s_pagina, modo, nombres);
}

// Answers come from the queue when it holds some; an empty queue asks the system's dialog through
// dlgimpresora, and without one the result is FALSO, as for a cancel. *modo and *nombres must be
// NULL or blocks that free accepts, since success replaces them.
static BOOL dialogo_impresora(std::deque<respuesta_configura> &s_cola, plat_imp_modo_t **modo,
                              plat_imp_nombres_t **nombres)
{
    if (modo == NULL || nombres == NULL)
        return FALSO;
    std::vector<std::string> lista;
    for (const auto &kv : claves("devices"))
        lista.push_back(kv.first);
    if (lista.empty())
        return FALSO;
    // the printer chosen first: the one passed in, else the default
    std::string actual;
    if (*nombres != NULL)
        actual = (*nombres)->dispositivo;
    if (actual.empty()) {
        char def[256];
        plat_perfil_lee("windows", "device", "", def, sizeof def);
        std::vector<std::string> c = campos(def);
        if (!c.empty())
            actual = c[0];
    }
    // When actual is not in the list the first printer stays chosen.
    int elegida = 0;
    for (size_t i = 0; i < lista.size(); i++)
        if (lista[i] == actual)
            elegida = (int)i;
    int16_t orientacion = *modo != NULL && (*modo)->orientacion == 2 ? 2 : 1;
    int16_t copias = *modo != NULL && (*modo)->copias >= 1 ? (*modo)->copias : 1;

    bool ok = false;
    if (s_cola.empty() && plat_sistema()->dlgimpresora != NULL) {
        std::vector<const char *> nombres_c;
        for (const std::string &n : lista)
            nombres_c.push_back(n.c_str());
        ok = plat_sistema()->dlgimpresora(nombres_c.data(), (int)nombres_c.size(), &elegida, &orientacion,
                                          &copias) != FALSO;
    } else {
        while (!s_cola.empty()) {
            respuesta_configura r = s_cola.front();
            s_cola.pop_front();
            if (r.cancela)
                break;
            size_t i = 0;
            while (i < lista.size() && lista[i] != r.impresora)
                i++;
            if (i == lista.size()) {
                fprintf(stderr, "plat_impresora: respuesta rechazada (no hay tal impresora): %s\n",
                        r.impresora.c_str());
                // An answer naming an unknown printer is used up and the next one is tried; a
                // cancel ends the dialog and leaves the later answers for the next call.
                continue;
            }
            elegida = (int)i;
            orientacion = r.orientacion == 2 ? 2 : 1;
            // Limited before the cast, because 70000 would not fit an int16_t; it becomes 999.
            copias = (int16_t)(r.copias < 1 ? 1 : r.copias > 999 ? 999 : r.copias);
            ok = true;
            break;
        }
    }
    impresora imp;
    if (!ok || elegida < 0 || (size_t)elegida >= lista.size() || !busca_impresora(lista[(size_t)elegida].c_str(), imp))
        return FALSO;
    plat_imp_modo_t *m = (plat_imp_modo_t *)calloc(1, sizeof(plat_imp_modo_t));
    plat_imp_nombres_t *n = (plat_imp_nombres_t *)calloc(1, sizeof(plat_imp_nombres_t));
    if (m == NULL || n == NULL) {
        free(m);
        free(n);
        return FALSO;
    }
    copia(m->dispositivo, sizeof m->dispositivo, imp.nombre);
    m->orientacion = orientacion;
    m->copias = copias < 1 ? 1 : copias > 999 ? 999 : copias;
    copia(n->controlador, sizeof n->controlador, imp.controlador);
    copia(n->dispositivo, sizeof n->dispositivo, imp.nombre);
    copia(n->puerto, sizeof n->puerto, imp.puerto);
    // The old blocks go last, once the new ones are filled, so a failure above leaves the caller's
    // intact.
    plat_imp_libera_modo(*modo);
    plat_imp_libera_nombres(*nombres);
    *modo = m;
    *nombres = n;
    return CIERTO;
}

// ---------------------------------------------------------------------------
// Device contexts
// ---------------------------------------------------------------------------

struct plat_imp_t {
    // A copy of the profile's entry, with ancho_mm and alto_mm already swapped when the page lies
    // on its side.
    impresora imp;
    int32_t ancho_px, alto_px;
    plat_imagen_t *pagina;
    plat_dc_t *dc;
    plat_fuente_t *fuente;
    int modo_mapa;
    bool en_documento, en_pagina;
    int trabajo;
    int paginas;
    std::string documento;      // suite path without extension
    std::string transcripcion;
    std::string fichero;        // a print file's transcript; empty: documento + ".txt"
};

static int s_trabajos = 0;
static std::string s_destino;   // the next document's print file (plat_imp_pon_destino)

void plat_imp_pon_destino(const char *ruta) { s_destino = ruta != NULL ? ruta : ""; }

plat_imp_t *plat_imp_crea_dc(const char *controlador, const char *dispositivo, const char *puerto,
                             const plat_imp_modo_t *modo)
{
    (void)controlador;
    (void)puerto;
    impresora imp;
    if (!busca_impresora(dispositivo, imp))
        return NULL;
    const bool apaisada = modo != NULL && modo->orientacion == 2;
    // An inch is 25.4 mm, hence 10 / 254: 210 mm at 300 ppp gives 630000 / 254, cut to 2480
    // pixels, and 297 mm gives 3507.
    int32_t ancho = (int32_t)((int64_t)imp.ancho_mm * imp.ppp * 10 / 254);
    int32_t alto = (int32_t)((int64_t)imp.alto_mm * imp.ppp * 10 / 254);
    if (apaisada) {
        // Pixels and millimetres turn together, so plat_imp_capacidad reports matching sizes.
        std::swap(ancho, alto);
        std::swap(imp.ancho_mm, imp.alto_mm);
    }
    plat_imagen_t *img = plat_imagen_crea(ancho, alto, 1);
    if (img == NULL)
        return NULL;
    plat_imp_t *dc = new plat_imp_t();
    dc->imp = imp;
    dc->ancho_px = ancho;
    dc->alto_px = alto;
    dc->pagina = img;
    plat_imagen_rellena(img, PLAT_RGB(255, 255, 255));
    dc->dc = plat_dc_crea(img);
    plat_fuente_logica_t lf;
    memset(&lf, 0, sizeof lf);
    // 12 points of 72 to the inch: at 300 ppp this is -50.
    lf.alto = -(imp.ppp * PUNTOS_FUENTE / 72);
    lf.paso = PLAT_PASO_FIJO;
    lf.familia = PLAT_FAMILIA_MODERN;
    snprintf(lf.cara, sizeof lf.cara, "%s", "Courier New");
    dc->fuente = plat_fuente_crea(&lf);
    if (dc->fuente != NULL)
        plat_dc_pon_fuente(dc->dc, dc->fuente);
    plat_dc_pon_modo_fondo(dc->dc, PLAT_TRANSPARENT);
    dc->modo_mapa = PLAT_MM_TEXT;
    return dc;
}

void plat_imp_borra_dc(plat_imp_t *dc)
{
    if (dc == NULL)
        return;
    // A document left open is ended first, which writes its last page and transcript while the
    // image is still there.
    if (dc->en_documento)
        plat_imp_termina_documento(dc);
    // The drawing context goes before the font and image it was given.
    plat_dc_libera(dc->dc);
    if (dc->fuente != NULL)
        plat_fuente_libera(dc->fuente);
    plat_imagen_libera(dc->pagina);
    delete dc;
}

int plat_imp_capacidad(const plat_imp_t *dc, int indice)
{
    if (dc == NULL)
        return -1;
    switch (indice) {
    case PLAT_CAP_HORZRES: return dc->ancho_px;
    case PLAT_CAP_VERTRES: return dc->alto_px;
    case PLAT_CAP_LOGPIXELSX:
    case PLAT_CAP_LOGPIXELSY: return dc->imp.ppp;
    case PLAT_CAP_BITSPIXEL:
    case PLAT_CAP_PLANES: return 1;
    case PLAT_CAP_NUMCOLORS: return 2;
    case PLAT_CAP_HORZSIZE: return dc->imp.ancho_mm;
    case PLAT_CAP_VERTSIZE: return dc->imp.alto_mm;
    case PLAT_CAP_TECHNOLOGY: return dc->imp.tecnologia;
    default: return -1;
    }
}

void plat_imp_metricas(const plat_imp_t *dc, plat_metricas_t *m)
{
    if (dc == NULL || m == NULL)
        return;
    plat_dc_metricas(dc->dc, m);
}

int32_t plat_imp_ancho_texto(const plat_imp_t *dc, const char *texto)
{
    if (dc == NULL || texto == NULL)
        return 0;
    plat_metricas_t m;
    plat_dc_metricas(dc->dc, &m);
    return m.paso_fijo ? m.ancho_medio * (int32_t)strlen(texto) : m.ancho_medio * (int32_t)strlen(texto);
}

int plat_imp_pon_modo_mapa(plat_imp_t *dc, int modo)
{
    // These are the two modes plat_imp_a_dispositivo works with; another is refused with 0 and the
    // old one stays.
    if (dc == NULL || (modo != PLAT_MM_TEXT && modo != PLAT_MM_LOMETRIC))
        return 0;
    const int anterior = dc->modo_mapa;
    dc->modo_mapa = modo;
    return anterior;
}

int plat_imp_modo_mapa(const plat_imp_t *dc) { return dc != NULL ? dc->modo_mapa : 0; }

static int32_t redondea_div(int64_t a, int64_t b)
{
    // Rounds halves away from zero: 5 / 2 gives 3 and -5 / 2 gives -3. The sign is handled apart
    // because C++ division cuts toward zero. b must be positive.
    return (int32_t)(a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b));
}

// In PLAT_MM_LOMETRIC a unit is a tenth of a millimetre, 254 to the inch, and y grows upward,
// hence the change of sign. At 300 ppp, x 100 and y -100 both give 118. In PLAT_MM_TEXT the point
// is left as it is.
void plat_imp_a_dispositivo(const plat_imp_t *dc, int32_t *x, int32_t *y)
{
    if (dc == NULL || x == NULL || y == NULL || dc->modo_mapa != PLAT_MM_LOMETRIC)
        return;
    *x = redondea_div((int64_t)*x * dc->imp.ppp, 254);
    *y = redondea_div(-(int64_t)*y * dc->imp.ppp, 254);
}

plat_dc_t *plat_imp_dc(plat_imp_t *dc) { return dc != NULL ? dc->dc : NULL; }

// ---------------------------------------------------------------------------
// Documents and pages
// ---------------------------------------------------------------------------

static std::string carpeta_impresion(void)
{
    const char *c = getenv("VELK_IMPRESION");
    return c != NULL && c[0] != '\0' ? c : "\\usr\\VELK\\IMPRESION";
}

// Creates the folder (and those above it) of a system path.
static void crea_carpetas(const std::string &ruta)
{
    // Starts at 1 to pass over the leading '/'. For /a/b/c the function makes /a, /a/b and /a/b/c;
    // on a folder that exists mkdir just fails and the loop goes on.
    for (size_t i = 1; i < ruta.size(); i++)
        if (ruta[i] == '/')
            mkdir(ruta.substr(0, i).c_str(), 0777);
    mkdir(ruta.c_str(), 0777);
}

static std::string sistema(const std::string &ruta_suite)
{
    char buf[VELK_MAX_PATH * 4];
    if (plat_ruta_sistema(ruta_suite.c_str(), buf, sizeof buf) != 0)
        return "";
    return buf;
}

// Writes the whole transcript again at the end of a page and of the document, through a .tmp file
// renamed over the old one, so a reader does not find half a text. The result of the write is not
// passed to the caller.
static void graba_transcripcion(const plat_imp_t *dc)
{
    const std::string r = sistema(dc->fichero.empty() ? dc->documento + ".txt" : dc->fichero);
    if (r.empty())
        return;
    const std::string tmp = r + ".tmp";
    FILE *f = fopen(tmp.c_str(), "wb");
    if (f == NULL)
        return;
    bool bien = fwrite(dc->transcripcion.data(), 1, dc->transcripcion.size(), f) == dc->transcripcion.size();
    bien = fclose(f) == 0 && bien;
    if (bien)
        rename(tmp.c_str(), r.c_str());
    else
        unlink(tmp.c_str());
}

// CIERTO when VELK_IMP_FALLO names the call (for page n, or every page).
static bool falla(const char *llamada, int pagina)
{
    const char *v = getenv("VELK_IMP_FALLO");
    if (v == NULL || v[0] == '\0')
        return false;
    const size_t n = strlen(llamada);
    for (const std::string &c : campos(v)) {
        if (c.compare(0, n, llamada) != 0)
            continue;
        if (c.size() == n)
            return true;
        // "StartPage:2" fails on page 2 alone, "StartPage" on each page; what follows the name
        // must be a colon or nothing.
        if (c[n] == ':' && atoi(c.c_str() + n + 1) == pagina)
            return true;
    }
    return false;
}

int plat_imp_inicia_documento(plat_imp_t *dc, const char *nombre)
{
    (void)nombre;
    if (dc == NULL || dc->en_documento || falla("StartDoc", 0))
        return 0;
    std::string imp;
    for (char c : dc->imp.nombre)
        imp += (isalnum((unsigned char)c) || c == '-' || c == '_') ? c : '_';
    // Numbers start at 1, which leaves 0 free to mean failure; the process number in the path
    // keeps two running programs apart.
    dc->trabajo = ++s_trabajos;
    dc->fichero.clear();
    if (!s_destino.empty()) {
        // a print file: its transcript under its own name, its pages beside it
        dc->fichero = s_destino;
        // A dot starts an extension when it comes after the last separator: \OUT\carta.prn gives
        // \OUT\carta, while \OUT.D\carta stays whole.
        const size_t barra = s_destino.find_last_of("\\/"), punto = s_destino.rfind('.');
        dc->documento = punto != std::string::npos && (barra == std::string::npos || punto > barra)
                            ? s_destino.substr(0, punto)
                            : s_destino;
        // Used for one document; the next goes to the print folder unless a new target is set. A
        // refused start returns earlier and keeps it.
        s_destino.clear();
    } else {
        const std::string carpeta = carpeta_impresion();
        crea_carpetas(sistema(carpeta));
        dc->documento =
            carpeta + "\\" + imp + "-" + std::to_string((long)getpid()) + "-" + std::to_string(dc->trabajo);
    }
    dc->transcripcion.clear();
    dc->paginas = 0;
    dc->en_documento = true;
    dc->en_pagina = false;
    return dc->trabajo;
}

BOOL plat_imp_inicia_pagina(plat_imp_t *dc)
{
    if (dc == NULL || !dc->en_documento || dc->en_pagina || falla("StartPage", dc->paginas + 1))
        return FALSO;
    // Clears what the page before, or text drawn between pages, left in the shared image.
    plat_imagen_rellena(dc->pagina, PLAT_RGB(255, 255, 255));
    dc->en_pagina = true;
    dc->transcripcion += "pagina " + std::to_string(dc->paginas + 1) + "\n";
    return CIERTO;
}

BOOL plat_imp_termina_pagina(plat_imp_t *dc)
{
    if (dc == NULL || !dc->en_pagina)
        return FALSO;
    // Cleared before anything can fail, so plat_imp_termina_documento does not end the same page
    // twice.
    dc->en_pagina = false;
    // Raised even when the page fails, so the next page gets a new number.
    dc->paginas++;
    if (falla("EndPage", dc->paginas))
        return FALSO;
    char n[32];
    snprintf(n, sizeof n, "-%03d.png", dc->paginas);
    const BOOL bien = plat_png_escribe_nuevo(dc->pagina, (dc->documento + n).c_str()) == 0;
    graba_transcripcion(dc);
    return bien;
}

BOOL plat_imp_termina_documento(plat_imp_t *dc)
{
    if (dc == NULL || !dc->en_documento)
        return FALSO;
    BOOL bien = CIERTO;
    if (dc->en_pagina)
        bien = plat_imp_termina_pagina(dc);
    dc->en_documento = false;
    // Written once more so that a document without pages has its transcript too.
    graba_transcripcion(dc);
    return bien;
}

void plat_imp_texto(plat_imp_t *dc, int32_t x, int32_t y, const char *texto)
{
    if (dc == NULL || texto == NULL)
        return;
    plat_imp_a_dispositivo(dc, &x, &y);
    plat_dc_texto(dc->dc, x, y, texto, -1);
    // The transcript holds device pixels, after the mapping mode has been applied. Text outside a
    // page is drawn but not recorded, and the next plat_imp_inicia_pagina wipes it.
    if (dc->en_pagina)
        dc->transcripcion += std::to_string(x) + " " + std::to_string(y) + " " + texto + "\n";
}

// The pointer belongs to the context and holds until its next document or its deletion.
const char *plat_imp_documento(const plat_imp_t *dc) { return dc != NULL ? dc->documento.c_str() : ""; }

int plat_imp_num_paginas(const plat_imp_t *dc) { return dc != NULL ? dc->paginas : 0; }
