// dgbibdet.cpp - the detail library dialog and its two small dialogs (see
// dgbibdet.h).
#define MODULO_FUENTE "dgbibdet (PLANOS)"

#include "dgbibdet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bibdet.h"
#include "biblio.h"
#include "bucledlg.h"
#include "velkstr.h"
#include "darivuvu.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgplum.h"
#include "dxffpl.h"
#include "eligefic.h"
#include "funcdib.h"
#include "herram.h"
#include "dlgplano.h"
#include "herrplan.h"
#include "listaitm.h"
#include "lscsm.h"
#include "recurgen.h"
#include "velkperi.h"
#include "velkdet.h"
#include "popupitm.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vplan_plano.h"

namespace fs = std::filesystem;

namespace {

std::string s_biblio;                  // the current folder, kept between runs
std::vector<std::string> s_carpetas;   // list 2 (".." first below the root)
std::vector<std::string> s_detalles;   // list 3, names without extension
qdlog s_dlg = NULL;

std::string texto_entorno(uint16_t n)
{
    const char *t = msg_texto(MSG_CATALOGO_ENTORNO, n);
    return t != NULL ? t : "";
}

std::string recorta(const char *t)
{
    std::string r = t != NULL ? t : "";
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

// The full path of a library folder, in the suite's tree and on the system.
std::string ruta_carpeta(const std::string &biblio)
{
    char buf[VELK_MAX_PATH] = "";
    if (!bib_directorio(biblio.c_str(), buf, sizeof buf, CIERTO)) return "";
    return buf;
}

fs::path sistema(const std::string &ruta)
{
    char s[VELK_MAX_PATH] = "";
    vdir_ruta_sistema(ruta.c_str(), s, sizeof s);
    return fs::path(s);
}

bool es_detalle(const fs::path &p)
{
    std::string e = p.extension().string();
    for (char &c : e) c = (char)tolower((unsigned char)c);
    return e == ".fpl";
}

// A folder or detail name: a plain base name of at most 8 characters.
bool nombre_valido(const std::string &nombre)
{
    if (nombre.empty() || nombre.size() > 8) return false;
    char copia[16];
    snprintf(copia, sizeof copia, "%s", nombre.c_str());
    return vdir_nombre_base_valido(copia) && bib_nombre_valido(("/" + nombre).c_str());
}

int16_t detalle_actual(void)
{
    if (s_dlg == NULL) return -1;
    const int16_t lin = h_LineaEdListaItem(dlg_GetItem(s_dlg, DGBIB_DETALLES));
    return lin >= 0 && (size_t)lin < s_detalles.size() ? lin : -1;
}

std::string ruta_detalle(int16_t lin)
{
    return ruta_carpeta(s_biblio) + "/" + s_detalles[(size_t)lin] + ".fpl";
}

void *dato_carpeta(int16_t, int16_t lin, int16_t)
{
    return lin >= 0 && (size_t)lin < s_carpetas.size() ? (void *)s_carpetas[(size_t)lin].c_str() : (void *)"";
}
void *dato_detalle(int16_t, int16_t lin, int16_t)
{
    return lin >= 0 && (size_t)lin < s_detalles.size() ? (void *)s_detalles[(size_t)lin].c_str() : (void *)"";
}

BOOL s_ocupado = FALSO;   // a damaged detail is being handled: no preview meanwhile

// The preview (item 4's drawing): the current detail's drawing fitted into
// the frame, the frame empty without a detail or while a damaged one is
// handled.  It only draws: a detail that cannot be drawn is said when it is
// chosen (muestra_detalle), never from inside the painting.
void dibuja_vista(qdlog q, qitem it)
{
    if (q == NULL || it == NULL) return;
    const int16_t lin = q == s_dlg && !s_ocupado ? detalle_actual() : (int16_t)-1;
    dlgplano_dibuja_en_item(q, DGBIB_VISTA, lin >= 0 ? ruta_detalle(lin).c_str() : NULL);
    h_MarcoItem(q, it, 1, 2);
}

void redibuja_vista(void)
{
    if (s_dlg != NULL && s_dlg->hdlg != NULL) dlg_RedibujaItem(s_dlg, dlg_GetItem(s_dlg, DGBIB_VISTA));
}

void borra_detalle(void);

// The current detail's description in item 13 (hidden without a detail)
// and its preview.  A detail whose description or drawing cannot be read is
// said ("#191#") and offered for deletion.
void muestra_detalle(void)
{
    if (s_dlg == NULL) return;
    qitem desc = dlg_GetItem(s_dlg, DGBIB_DESC_DETALLE), etiq = dlg_GetItem(s_dlg, DGBIB_ETIQ_DETALLE);
    const int16_t lin = detalle_actual();
    if (lin < 0) {
        dlg_OcultaItem(s_dlg, desc);
        dlg_OcultaItem(s_dlg, etiq);
        redibuja_vista();
        return;
    }
    const std::string ruta = ruta_detalle(lin);
    BOOL error = FALSO;
    char *d = vplan_lee_descripcion(ruta.c_str(), &error);
    if (d == NULL || !herr_LimitesPlano(ruta.c_str(), NULL, NULL, NULL, NULL)) {
        if (d != NULL) cad_libera(d);
        dlg_OcultaItem(s_dlg, desc);
        dlg_OcultaItem(s_dlg, etiq);
        if (s_ocupado) return;
        s_ocupado = CIERTO;
        redibuja_vista();
        aviso_interno("#191#", CIERTO, ruta.c_str());
        borra_detalle();   // asks first
        s_ocupado = FALSO;
        redibuja_vista();
        return;
    }
    dlg_SetTextoItem(s_dlg, desc, recorta(d).c_str());
    cad_libera(d);
    dlg_MuestraItem(s_dlg, etiq);
    dlg_MuestraItem(s_dlg, desc);
    redibuja_vista();
}

}   // namespace

const char *dgbib_biblioteca(void) { return s_biblio.c_str(); }
void dgbib_pon_biblioteca(const char *biblio) { s_biblio = biblio != NULL ? biblio : ""; }

std::string dgbib_sube(const std::string &biblio)
{
    const size_t p = biblio.rfind('/');
    return p == std::string::npos ? std::string() : biblio.substr(0, p);
}

static void refresca(void)
{
    s_carpetas.clear();
    s_detalles.clear();
    const std::string ruta = ruta_carpeta(s_biblio);
    if (!s_biblio.empty()) s_carpetas.push_back("..");
    std::vector<std::string> dirs;
    std::error_code ec;
    if (!ruta.empty())
        for (const auto &e : fs::directory_iterator(sistema(ruta), ec)) {
            const std::string n = e.path().filename().string();
            if (e.is_directory(ec)) dirs.push_back(n);
            else if (es_detalle(e.path())) s_detalles.push_back(e.path().stem().string());
        }
    std::sort(dirs.begin(), dirs.end());
    std::sort(s_detalles.begin(), s_detalles.end());
    s_carpetas.insert(s_carpetas.end(), dirs.begin(), dirs.end());
    if (s_dlg == NULL) return;
    char *d = bib_lee_descripcion(ruta.c_str());
    dlg_SetTextoItem(s_dlg, dlg_GetItem(s_dlg, DGBIB_DESC_CARPETA), d != NULL ? d : "");
    if (d != NULL) cad_libera(d);
    dlg_SetTextoItem(s_dlg, dlg_GetItem(s_dlg, DGBIB_CARPETA), s_biblio.empty() ? "/" : s_biblio.c_str());
    qitem lc = dlg_GetItem(s_dlg, DGBIB_CARPETAS), ld = dlg_GetItem(s_dlg, DGBIB_DETALLES);
    li_DefineLineas(lc, (int16_t)std::min<size_t>(s_carpetas.size(), 30000), dato_carpeta, NULL);
    li_DefineLineas(ld, (int16_t)std::min<size_t>(s_detalles.size(), 30000), dato_detalle, NULL);
    if (!s_detalles.empty()) dlg_PonCeldaActualLista(ld, 0, 0);
    if (s_dlg->hdlg != NULL) {
        li_RedibujaCeldas(lc, 0, 0, 0, 0);
        li_RedibujaCeldas(ld, 0, 0, 0, 0);
    }
    muestra_detalle();
}

static void nueva_carpeta(void)
{
    std::string nombre = texto_entorno(262), desc = texto_entorno(188);
    for (;;) {
        if (!dgcrbi_dialogo(&nombre, &desc)) return;
        if (!nombre.empty()) break;
    }
    const std::string nueva = s_biblio + "/" + nombre;
    const std::string ruta = ruta_carpeta(s_biblio) + "/" + nombre;
    std::error_code ec;
    if (fs::exists(sistema(ruta), ec)) {
        di_DlogErrorEntorno("#176#", 0, nombre.c_str());
        return;
    }
    if (!fs::create_directory(sistema(ruta), ec) || !bib_graba_descripcion(ruta.c_str(), desc.c_str())) {
        di_DlogErrorEntorno("#1729#", 0, nueva.c_str());
        return;
    }
    refresca();
}

static void borra_carpeta(void)
{
    if (s_biblio.empty()) {
        di_DlogErrorEntorno("#180#", 0);
        return;
    }
    if (!di_DlogSiNoEntorno("#177#", s_biblio.c_str())) return;
    if (s_carpetas.size() > 1) {   // ".." and a subfolder
        di_DlogErrorEntorno("#178#", 0, s_biblio.c_str());
        return;
    }
    if (!s_detalles.empty() && !di_DlogSiNoEntorno("#179#", s_biblio.c_str())) return;
    for (const std::string &d : s_detalles)   // none removed while one is in use
        if (ls_biblio_detalle_en_uso((s_biblio + "/" + d + ".fpl").c_str())) return;
    const std::string ruta = ruta_carpeta(s_biblio);
    std::error_code ec;
    bool bien = true;
    for (const std::string &d : s_detalles) {
        const std::string f = ruta + "/" + d + ".fpl";
        if (!fs::remove(sistema(f), ec)) {
            di_DlogErrorEntorno("#2224#", 0, f.c_str());
            bien = false;
        }
    }
    fs::remove(sistema(ruta + "/" BIB_FICHERO_DESCRIPCION), ec);
    if (bien && !fs::remove(sistema(ruta), ec)) {
        di_DlogErrorEntorno("#2224#", 0, ruta.c_str());
        bien = false;
    }
    if (bien) s_biblio = dgbib_sube(s_biblio);
    ls_biblio_actualiza();
    refresca();
}

namespace {
void borra_detalle(void)
{
    const int16_t lin = detalle_actual();
    if (lin < 0) return;
    if (!di_DlogSiNoEntorno("#182#", s_detalles[(size_t)lin].c_str())) return;
    if (ls_biblio_detalle_en_uso((s_biblio + "/" + s_detalles[(size_t)lin] + ".fpl").c_str())) return;
    const std::string f = ruta_detalle(lin);
    std::error_code ec;
    if (!fs::remove(sistema(f), ec)) {
        di_DlogErrorEntorno("#2224#", 0, f.c_str());
        return;
    }
    refresca();
    ls_biblio_actualiza();
}
}   // namespace

int16_t bib_graba_detalle_dxf(const char *dxf, const char *nombre, const char *descripcion, double factor)
{
    const std::string dir = ruta_carpeta(s_biblio);
    if (dir.empty()) return 7;
    const std::string fpl = dir + "/" + nombre + ".fpl", copia = dir + "/" + nombre + ".tmp";
    std::error_code ec;
    const bool habia = fs::exists(sistema(fpl), ec);
    if (habia) {
        if (!di_DlogSiNoEntorno("#181#", nombre)) return 10;
        fs::rename(sistema(fpl), sistema(copia), ec);
        if (ec) {
            di_DlogErrorEntorno("#2224#", 0, fpl.c_str());
            return 7;
        }
    }
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(dxf, ruta, sizeof ruta);
    std::vector<char> buffer(8192);
    FILE *f = fopen(ruta, "rb");
    int16_t error = 7;
    vplan_salida_t *salida = NULL;
    if (f == NULL) {
        aviso_interno("No se puede abrir el dibujo %s", FALSO, dxf);
    } else {
        setvbuf(f, buffer.data(), _IOFBF, buffer.size());
        fdib_inicia();
        dxffpl_inicia_lectura(f, dxf);
        dxffpl_color_t *colores = NULL;
        uint16_t numColores = 0;
        error = dxffpl_analiza(NULL, f, &colores, &numColores, NULL, NULL, NULL, NULL);
        if (error == 0 && !dlgplum_elige(colores, numColores)) error = 8;
        if (error == 0 && !dxffpl_comprueba_colores(colores, numColores)) error = 8;
        if (error == 0) {
            salida = vplan_crea_salida_fpl(fpl.c_str());
            if (salida == NULL) error = 7;
        }
        if (error == 0) {
            fdib_reinicia_num_entidades();
            std::string d = descripcion != NULL ? descripcion : "";
            d.resize(BIB_LONG_DESCRIPCION, ' ');
            vplan_graba_descripcion(salida, d.c_str());
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            fdib_limites(&x0, &y0, &x1, &y1);
            fdib_inicia();
            fdib_pon_limites(x0, y0, x1, y1);
            fdib_pon_escala(factor);
            fdib_pon_dibujar(1);
            dxffpl_define_capas(salida);
            rewind(f);
            dxffpl_inicia_lectura(f, dxf);
            error = dxffpl_lee_entidades(salida, f, FALSO, CIERTO);
        }
        fclose(f);
        dxffpl_libera();
    }
    if (salida != NULL) {
        const int32_t n = fdib_num_entidades();
        vplan_cierra_salida(salida);
        if (error == 0 && n == 0) {
            di_DlogErrorEntorno("#740#", 0, dxf);
            error = 9;
        }
    }
    if (error != 0) {
        fs::remove(sistema(fpl), ec);
        if (habia) fs::rename(sistema(copia), sistema(fpl), ec);
    } else if (habia) {
        fs::remove(sistema(copia), ec);
    }
    return error;
}

static void importa_dxf(void)
{
    char dxf[VELK_MAX_PATH] = "";
    if (dlg_EligeFichero("*.DXF", dxf, 1, 0, ELIGE_DIALOGO, NULL, -2) != ELIGE_FICHERO) return;
    // the drawing's size first, for the detail dialog
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(dxf, ruta, sizeof ruta);
    FILE *f = fopen(ruta, "rb");
    if (f == NULL) {
        aviso_interno("No se puede abrir el dibujo %s", FALSO, dxf);
        return;
    }
    std::vector<char> buffer(8192);
    setvbuf(f, buffer.data(), _IOFBF, buffer.size());
    fdib_inicia();
    dxffpl_inicia_lectura(f, dxf);
    double ancho = 0, alto = 0;
    const int16_t error = dxffpl_analiza(NULL, f, NULL, NULL, &ancho, &alto, NULL, NULL);
    fclose(f);
    dxffpl_libera();
    if (error != 0) return;
    // the drawing's base name: after the last separator, before its extension
    std::string nombre = dxf, desc = texto_entorno(188);
    const size_t sep = nombre.find_last_of("\\/:");
    if (sep != std::string::npos) nombre.erase(0, sep + 1);
    const size_t punto = nombre.rfind('.');
    if (punto != std::string::npos) nombre.erase(punto);
    double factor = 0;
    if (!dgcrdet_dialogo(&nombre, &desc, &factor, ancho, alto)) return;
    if (bib_graba_detalle_dxf(dxf, nombre.c_str(), desc.c_str(), factor) == 0) refresca();
}

static void doble_clic_carpeta(qdlog, qitem, int16_t lin, int16_t)
{
    if (lin < 0 || (size_t)lin >= s_carpetas.size()) return;
    if (s_carpetas[(size_t)lin] == "..") s_biblio = dgbib_sube(s_biblio);
    else s_biblio += "/" + s_carpetas[(size_t)lin];
    refresca();
}

static int16_t func_item(qdlog, qitem it, qevt)
{
    switch (it->id) {
    case DGBIB_DETALLES: muestra_detalle(); return 1;
    case DGBIB_DESC_CARPETA: {
        const char *t = dlg_GetTextoItem(it);
        bib_graba_descripcion(ruta_carpeta(s_biblio).c_str(), t != NULL ? t : "");
        return 1;
    }
    case DGBIB_DESC_DETALLE: {
        const int16_t lin = detalle_actual();
        if (lin < 0) return 1;
        std::string t = dlg_GetTextoItem(it) != NULL ? dlg_GetTextoItem(it) : "";
        t.resize(BIB_LONG_DESCRIPCION, ' ');
        if (!vplan_cambia_descripcion(ruta_detalle(lin).c_str(), t.c_str()))
            di_DlogErrorEntorno("#191#", 0, ruta_detalle(lin).c_str());
        return 1;
    }
    case DGBIB_NUEVA_CARPETA: nueva_carpeta(); return 0;
    case DGBIB_BORRA_CARPETA: borra_carpeta(); return 0;
    case DGBIB_IMPORTA: importa_dxf(); return 0;
    case DGBIB_BORRA_DETALLE: borra_detalle(); return 0;
    case DGBIB_COMPONE: dgbib_compone_biblioteca(); return 0;
    case DGBIB_BLOQUES:
        bloc_importa_biblioteca();
        refresca();
        return 0;
    default: return 1;
    }
}

int16_t bib_elige_detalle(char *nombre)
{
    if (s_dlg != NULL) return 0;   // one at a time
    s_dlg = res_LeeDialogo(ENTORNO_RECURSOS, DGBIB_DIALOGO, -2);
    ASERTO_TEXTO(s_dlg != NULL, "dialogo != NULL");
    if (s_dlg == NULL) return 0;
    for (qitem it = s_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, func_item);
    dlg_SetDibujoUserItem(dlg_GetItem(s_dlg, DGBIB_VISTA), dibuja_vista, FALSO);
    if (!det_hay_composicion()) dlg_OcultaItem(s_dlg, dlg_GetItem(s_dlg, DGBIB_COMPONE));
    char darivuvu[VELK_MAX_PATH];
    vdir_ruta_sistema("/DARIVUVU", darivuvu, sizeof darivuvu);
    std::error_code ec;
    if (!fs::is_directory(darivuvu, ec)) dlg_OcultaItem(s_dlg, dlg_GetItem(s_dlg, DGBIB_BLOQUES));
    if (ruta_carpeta(s_biblio).empty() || !fs::is_directory(sistema(ruta_carpeta(s_biblio)), ec)) s_biblio.clear();
    li_SetFuncDobleClic(dlg_GetItem(s_dlg, DGBIB_CARPETAS), doble_clic_carpeta);
    refresca();
    const int16_t r = dlg_EjecutaDlog(s_dlg);
    int16_t elegido = 0;
    if (r == 1 && nombre != NULL) {
        const int16_t lin = detalle_actual();
        if (lin >= 0) {
            snprintf(nombre, BIB_TAM_NOMBRE_DETALLE, "%s/%s.fpl", s_biblio.c_str(), s_detalles[(size_t)lin].c_str());
            elegido = 1;
        } else {
            nombre[0] = '\0';
        }
    }
    dlg_LiberaDlog(s_dlg);
    s_dlg = NULL;
    s_carpetas.clear();
    s_detalles.clear();
    return elegido;
}

/* ---------------------------------------------------------------- the two small dialogs */

namespace {

double s_ancho = 0, s_alto = 0;

int16_t unidad_marcada(qdlog q)
{
    const int16_t r = dlg_RadioMarcado(q, 0);
    return r == DGCRDET_CM ? 1 : r == DGCRDET_MM ? 2 : 0;
}

void muestra_tamanyo(qdlog q)
{
    const char *t = dlg_GetTextoItem(dlg_GetItem(q, DGCRDET_ESCALA));
    const double f = dgcrdet_factor(dgcrdet_escala(t), unidad_marcada(q));
    char b[96];
    snprintf(b, sizeof b, "%.4f x %.4f mm", s_ancho * f * 1000, s_alto * f * 1000);
    qitem it = dlg_GetItem(q, DGCRDET_PAPEL);
    dlg_OcultaItem(q, it);
    dlg_SetTextoItem(q, it, b);
    dlg_MuestraItem(q, it);
}

int16_t func_detalle(qdlog q, qitem it, qevt)
{
    if (it->id == DGCRDET_ESCALA) {
        char b[16];
        snprintf(b, sizeof b, "%d", (int)dgcrdet_escala(dlg_GetTextoItem(it)));
        if (strcmp(b, dlg_GetTextoItem(it) != NULL ? dlg_GetTextoItem(it) : "") != 0) dlg_SetTextoItem(q, it, b);
        muestra_tamanyo(q);
    } else if (it->id >= DGCRDET_METROS && it->id <= DGCRDET_MM) {
        muestra_tamanyo(q);
    }
    return 1;
}

int16_t fin_nombre(qdlog q, int16_t r)
{
    if (r != 1) return 1;
    const char *t = dlg_GetTextoItem(dlg_GetItem(q, DGCRDET_NOMBRE));
    if (nombre_valido(t != NULL ? t : "")) return 1;
    di_DlogErrorEntorno("#665#", 0, t != NULL ? t : "");
    return 0;
}

}   // namespace

double dgcrdet_factor(int32_t escala, int16_t unidad)
{
    const double u = unidad == 1 ? 0.01 : unidad == 2 ? 0.001 : 1.0;
    return escala > 0 ? u / escala : 0;
}

int32_t dgcrdet_escala(const char *texto)
{
    char *fin = NULL;
    const double v = texto != NULL ? strtod(texto, &fin) : 0;
    if (texto == NULL || fin == texto || !std::isfinite(v) || v < 1 || v > 5000) return 50;
    return (int32_t)v;
}

int16_t dgcrbi_dialogo(std::string *nombre, std::string *descripcion)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DGCRBI_DIALOGO, -2);
    ASERTO_TEXTO(q != NULL, "dialogo != NULL");
    if (q == NULL) return 0;
    h_MarcoUserItem(dlg_GetItem(q, 6), 1, 2);
    dlg_SetTextoItem(q, dlg_GetItem(q, 3), nombre->c_str());
    dlg_SetTextoItem(q, dlg_GetItem(q, 5), descripcion->c_str());
    const int16_t r = dlg_EjecutaDlogFunc(q, fin_nombre) == 1 ? 1 : 0;
    if (r) {
        const char *n = dlg_GetTextoItem(dlg_GetItem(q, 3)), *d = dlg_GetTextoItem(dlg_GetItem(q, 5));
        *nombre = n != NULL ? n : "";
        *descripcion = d != NULL ? d : "";
    }
    dlg_LiberaDlog(q);
    return r;
}

int16_t dgcrdet_dialogo(std::string *nombre, std::string *descripcion, double *factor, double ancho, double alto)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DGCRDET_DIALOGO, -2);
    ASERTO_TEXTO(q != NULL, "dialogo != NULL");
    if (q == NULL) return 0;
    s_ancho = ancho;
    s_alto = alto;
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, func_detalle);
    h_MarcoUserItem(dlg_GetItem(q, 6), 1, 2);
    dlg_SetTextoItem(q, dlg_GetItem(q, DGCRDET_NOMBRE), nombre->c_str());
    dlg_SetTextoItem(q, dlg_GetItem(q, DGCRDET_DESCRIPCION), descripcion->c_str());
    dlg_SetTextoItem(q, dlg_GetItem(q, DGCRDET_ESCALA), "50");
    char b[96];
    snprintf(b, sizeof b, "%.4f x %.4f", ancho, alto);
    dlg_SetTextoItem(q, dlg_GetItem(q, DGCRDET_TAMANYO), b);
    muestra_tamanyo(q);
    const int16_t r = dlg_EjecutaDlogFunc(q, fin_nombre) == 1 ? 1 : 0;
    if (r) {
        const char *n = dlg_GetTextoItem(dlg_GetItem(q, DGCRDET_NOMBRE));
        const char *d = dlg_GetTextoItem(dlg_GetItem(q, DGCRDET_DESCRIPCION));
        *nombre = n != NULL ? n : "";
        std::string t = d != NULL ? d : "";
        t.resize(BIB_LONG_DESCRIPCION, ' ');
        *descripcion = t;
        *factor = dgcrdet_factor(dgcrdet_escala(dlg_GetTextoItem(dlg_GetItem(q, DGCRDET_ESCALA))), unidad_marcada(q));
    }
    dlg_LiberaDlog(q);
    return r;
}

/* ---------------------------------------------------------------- the library on sheets */

namespace {

int32_t s_divisor = 1;

int16_t func_composicion(qdlog q, qitem it, qevt)
{
    if (it == NULL || it->id != DGBIB_COMP_DIVISOR) return 1;
    double v = 0;
    s_divisor = h_LeeValorItem(it, 1, 10, &v) ? (int32_t)std::floor(v) : 1;
    h_SetValorItem(q, it, s_divisor, 0);
    return 1;
}

}   // namespace

int16_t dgbib_compone_biblioteca(void)
{
    lista_perifericos_t l = {};
    perif_lee_perifericos(&l);
    if (l.numero == 0) {
        di_DlogInfoEntorno("#20#");
        perif_libera_perifericos(&l);
        return 0;
    }
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DGBIB_COMPOSICION, -2);
    ASERTO_TEXTO(q != NULL, "dialogo != NULL");
    int16_t r = 0;
    if (q != NULL) {
        for (qitem it = q->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, func_composicion);
        std::vector<std::string> nombres;
        for (uint16_t i = 0; i < l.numero; i++) nombres.push_back(l.lista[i].nombre);
        std::vector<const char *> p;
        for (const std::string &n : nombres) p.push_back(n.c_str());
        h_LlenaPopUp(q, dlg_GetItem(q, DGBIB_COMP_PERIFERICO), p.data(), (int16_t)p.size(), 0, 20, 8);
        s_divisor = 1;
        h_SetValorItem(q, dlg_GetItem(q, DGBIB_COMP_DIVISOR), s_divisor, 0);
        if (dlg_EjecutaDlog(q) == 1) {
            const int16_t k = pop_GetSeleccion(q, DGBIB_COMP_PERIFERICO);
            const int32_t perif = k >= 0 && k < l.numero ? k : 0;
            r = det_compone_biblioteca(perif, l.lista[perif].tipo == PT_DXF ? CIERTO : FALSO, s_divisor) ? 1 : 0;
        }
        dlg_LiberaDlog(q);
    }
    perif_libera_perifericos(&l);
    return r;
}
