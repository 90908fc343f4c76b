// ovt.cpp - the exchange of a floor's beam alignments and its panels' joists
// through two work files (layouts and rules: ovt.h).
//
// Departures, each a fault mended:
//   - the work files were "ALIVIGAS.TMP" and "VIGUETAS.TMP", the same for
//     every run sharing the folder; each file now gets a name of its own,
//     created exclusively, so two runs never read each other's data;
//   - a half was freed whatever became of its file; it now stays in memory
//     (reported) unless its file was completely written;
//   - a work file was read back as it stood; a damaged or short one now
//     gives regenerated alignments, or panels queued for a rebuild of their
//     joists, and a report naming the file;
//   - only the alignment rows brought the alignments back, so that every
//     other reader (the floor's saving and copy, sheets, labels, the menu)
//     took a swapped-out half for none and a save lost it; the floor's
//     accessors now bring their half back on first use, and the menu counts
//     alignments that are out (ovt_num_alivigas).
#define MODULO_FUENTE "ovt (UNIDIR)"

#include "ovt.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "aliviga.h"
#include "array.h"
#include "escplant.h"
#include "fich0.h"
#include "listas.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "veassert.h"
#include "velkdir.h"
#include "viga.h"
#include "vigueta.h"

static const planta_uni_t *s_planta = NULL;   // the floor the state belongs to
static int16_t s_estado = OVT_NADA_FUERA;
static uint32_t s_num_alivigas = 0;           // alignments in their file
static std::string s_fichero_alivigas;        // "" when none on disk
static std::string s_fichero_viguetas;
static BOOL s_leyendo = FALSO;                // a half coming back: no re-entry
static BOOL s_con_array = FALSO;              // the floor had an alignment array

#define VERSION_FICHERO 1u
#define TAM_CABECERA 20u
#define TAM_VIGUETA 44u

/* ---------------------------------------------------------------- bytes */

static void pon_u8(std::string &b, uint8_t v) { b.push_back((char)v); }
static void pon_u16(std::string &b, uint16_t v)
{
    pon_u8(b, (uint8_t)(v & 0xFF));
    pon_u8(b, (uint8_t)(v >> 8));
}
static void pon_u32(std::string &b, uint32_t v)
{
    pon_u16(b, (uint16_t)(v & 0xFFFF));
    pon_u16(b, (uint16_t)(v >> 16));
}
static void pon_doble(std::string &b, double d)
{
    uint64_t v;
    memcpy(&v, &d, sizeof v);
    pon_u32(b, (uint32_t)(v & 0xFFFFFFFFu));
    pon_u32(b, (uint32_t)(v >> 32));
}

// Reads within [p, fin); every getter fails (and keeps failing) past the end.
struct lector_t {
    const unsigned char *p, *fin;
    BOOL mal;
    BOOL hay(size_t n)
    {
        if (mal || (size_t)(fin - p) < n) mal = CIERTO;
        return !mal;
    }
    uint8_t u8() { return hay(1) ? *p++ : 0; }
    uint16_t u16()
    {
        if (!hay(2)) return 0;
        const uint16_t v = (uint16_t)(p[0] | (p[1] << 8));
        p += 2;
        return v;
    }
    uint32_t u32()
    {
        const uint32_t lo = u16();
        return lo | ((uint32_t)u16() << 16);
    }
    double doble()
    {
        const uint64_t lo = u32();
        const uint64_t v = lo | ((uint64_t)u32() << 32);
        double d;
        memcpy(&d, &v, sizeof d);
        return d;
    }
};

static uint32_t suma_fnv(const unsigned char *p, size_t n)
{
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; i++) h = (h ^ p[i]) * 16777619u;
    return h;
}

/* ---------------------------------------------------------------- work files */

// Writes the header and payload to a file of its own, created exclusively in
// the job's temporary folder; its path into *ruta.  FALSO (nothing left on
// disk) when any step failed.
static BOOL escribe_fichero(const char *prefijo, const char *firma, uint32_t n, const std::string &datos,
                            std::string *ruta)
{
    std::string todo(firma, 4);
    pon_u32(todo, VERSION_FICHERO);
    pon_u32(todo, n);
    pon_u32(todo, (uint32_t)datos.size());
    pon_u32(todo, suma_fnv((const unsigned char *)datos.data(), datos.size()));
    todo += datos;
    const unsigned semilla = (unsigned)getpid();
    for (unsigned intento = 0; intento < 1000; intento++) {
        char nombre[16], suite[VELK_MAX_PATH], sistema[VELK_MAX_PATH];
        snprintf(nombre, sizeof nombre, "%s%05u.TMP", prefijo, (semilla + intento) % 100000u);
        fich0_ruta_temporal(nombre, suite, sizeof suite);
        vdir_ruta_sistema(suite, sistema, sizeof sistema);
        const int fd = open(sistema, O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno == EEXIST) continue;   // another run's, or an old one: never touched
        if (fd < 0) {
            aviso_interno("No se puede crear el fichero de trabajo %s", FALSO, suite);
            return FALSO;
        }
        size_t hecho = 0;
        while (hecho < todo.size()) {
            const ssize_t r = write(fd, todo.data() + hecho, todo.size() - hecho);
            if (r <= 0) break;
            hecho += (size_t)r;
        }
        const BOOL bien = hecho == todo.size() && close(fd) == 0;
        if (hecho != todo.size()) close(fd);
        if (!bien) {
            unlink(sistema);
            aviso_interno("No se puede escribir el fichero de trabajo %s", FALSO, suite);
            return FALSO;
        }
        *ruta = suite;
        return CIERTO;
    }
    aviso_interno("No queda nombre libre para un fichero de trabajo en la carpeta temporal", FALSO);
    return FALSO;
}

// The payload of a work file after its header is checked; FALSO (reported)
// for a missing, short, foreign or damaged file.  The file is removed.
static BOOL lee_fichero(const std::string &ruta, const char *firma, uint32_t *n, std::vector<unsigned char> *datos)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta.c_str(), sistema, sizeof sistema);
    std::vector<unsigned char> todo;
    FILE *f = fopen(sistema, "rb");
    if (f != NULL) {
        unsigned char bloque[4096];
        size_t r;
        while ((r = fread(bloque, 1, sizeof bloque, f)) > 0) todo.insert(todo.end(), bloque, bloque + r);
        fclose(f);
        unlink(sistema);
    }
    lector_t l{todo.data(), todo.data() + todo.size(), FALSO};
    const BOOL firma_bien = l.hay(4) && memcmp(l.p, firma, 4) == 0;
    if (firma_bien) l.p += 4;
    const uint32_t version = l.u32();
    *n = l.u32();
    const uint32_t largo = l.u32();
    const uint32_t suma = l.u32();
    if (f == NULL || !firma_bien || l.mal || version != VERSION_FICHERO || largo != (size_t)(l.fin - l.p) ||
        suma != suma_fnv(l.p, largo)) {
        aviso_interno("El fichero de trabajo %s falta o esta da\xA4"
                      "ado",
                      FALSO, ruta.c_str());
        return FALSO;
    }
    datos->assign(l.p, l.fin);
    return CIERTO;
}

static void borra(std::string &ruta)
{
    if (ruta.empty()) return;
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta.c_str(), sistema, sizeof sistema);
    unlink(sistema);
    ruta.clear();
}

/* ---------------------------------------------------------------- alignments */

static BOOL graba_alivigas(planta_uni_t *pl)
{
    std::string datos;
    const array_t *a = pl->alivigas;
    const uint32_t n = a != NULL ? arr_GetNumElementos(a) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const aliviga_t *al = (const aliviga_t *)arr_GetPuntero(a, i);
        char *buf = NULL;
        size_t tam = 0;
        FILE *m = open_memstream(&buf, &tam);
        if (m == NULL) return FALSO;
        alvi_graba(al, m, FORMATO_PLN_ACTUAL);
        const BOOL bien = fclose(m) == 0;
        if (bien) {
            pon_u16(datos, (uint16_t)al->valor_16);
            pon_u8(datos, al->punteros_vigas != NULL ? 1 : 0);
            pon_u32(datos, (uint32_t)tam);
            datos.append(buf, tam);
        }
        free(buf);
        if (!bien) return FALSO;
    }
    std::string ruta;
    if (!escribe_fichero("ALV", "OVTA", n, datos, &ruta)) return FALSO;
    s_fichero_alivigas = ruta;
    s_num_alivigas = n;
    s_con_array = a != NULL;
    // Safely on disk: the alignments leave memory, and the beams their alignment.
    for (nodo_lista_t *nd = l_primero(pl->vigas); nd != NULL; nd = l_siguiente(nd, pl->vigas))
        vi_asigna_aliviga(NULL, (viga_t *)l_dato(nd));
    pl_libera_alivigas(pl);
    return CIERTO;
}

// The alignments of a checked payload, each beam taking its alignment again;
// NULL when a record does not read as written.
static array_t *alivigas_de(const std::vector<unsigned char> &datos, uint32_t n, planta_uni_t *pl)
{
    std::vector<viga_t *> vigas;
    for (nodo_lista_t *nd = l_primero(pl->vigas); nd != NULL; nd = l_siguiente(nd, pl->vigas))
        vigas.push_back((viga_t *)l_dato(nd));
    lector_t l{datos.data(), datos.data() + datos.size(), FALSO};
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    std::vector<BOOL> con_vigas;
    for (uint32_t i = 0; i < n && !l.mal; i++) {
        const int16_t valor_16 = (int16_t)l.u16();
        const uint8_t con = l.u8();
        const uint32_t m = l.u32();
        if (!l.hay(m) || con > 1 || m == 0) {
            l.mal = CIERTO;
            break;
        }
        FILE *f = fmemopen((void *)l.p, m, "rb");
        aliviga_t *al = f != NULL ? alvi_lee(f, FORMATO_PLN_ACTUAL) : NULL;
        const BOOL entero = f != NULL && al != NULL && ftell(f) == (long)m;
        if (f != NULL) fclose(f);
        l.p += m;
        if (!entero) {
            if (al != NULL) alvi_libera(al);
            l.mal = CIERTO;
            break;
        }
        al->valor_16 = valor_16;
        for (uint16_t j = 0; j < alvi_num_vigas(al); j++) {
            const uint16_t pos = alvi_posicion_viga(al, j);
            if (pos < 1 || pos > vigas.size()) l.mal = CIERTO;
        }
        arr_AnyadirPuntero(a, al);
        con_vigas.push_back(con);
    }
    if (l.mal || l.p != l.fin) {
        arr_DestruirPunteros(a, alvi_libera);
        return NULL;
    }
    for (uint32_t i = 0; i < n; i++) {
        aliviga_t *al = (aliviga_t *)arr_GetPuntero(a, i);
        for (uint16_t j = 0; j < alvi_num_vigas(al); j++) vi_asigna_aliviga(al, vigas[alvi_posicion_viga(al, j) - 1]);
        if (con_vigas[i]) arr_DestruirPunteros(alvi_resuelve_vigas(al, pl->vigas, CIERTO), NULL);
    }
    return a;
}

// The alignments back from their file; an empty array and the regenerate
// mark when the floor must regenerate them or the file does not read.
static void lee_alivigas(planta_uni_t *pl)
{
    array_t *a = NULL;
    if (!s_con_array && !pl_rehacer_alivigas(pl)) {
        borra(s_fichero_alivigas);   // none to bring back
        s_num_alivigas = 0;
        pl->alivigas = NULL;
        return;
    }
    if (!pl_rehacer_alivigas(pl)) {
        uint32_t n = 0;
        std::vector<unsigned char> datos;
        if (lee_fichero(s_fichero_alivigas, "OVTA", &n, &datos)) {
            a = alivigas_de(datos, n, pl);
            if (a == NULL)
                aviso_interno("El fichero de trabajo %s esta da\xA4"
                              "ado: las alineaciones se regeneran",
                              FALSO, s_fichero_alivigas.c_str());
        }
    }
    borra(s_fichero_alivigas);
    s_num_alivigas = 0;
    if (a == NULL) {
        a = arr_Crear(0, elem_PUNTERO, 0);
        pl_asigna_rehacer_alivigas(pl, 1);
    }
    pl->alivigas = a;
}

/* ---------------------------------------------------------------- joists */

static BOOL graba_viguetas(planta_uni_t *pl)
{
    std::string datos;
    uint32_t n = 0;
    for (nodo_lista_t *nd = l_primero(pl->panyos); nd != NULL; nd = l_siguiente(nd, pl->panyos)) {
        const panyo_t *pa = (const panyo_t *)l_dato(nd);
        if (pa->viguetas == NULL || pa_es_alveoplaca(pa)) continue;
        n++;
        pon_u16(datos, pa->id_panyo);
        pon_u32(datos, (uint32_t)l_longitud(pa->viguetas));
        for (nodo_lista_t *v = l_primero(pa->viguetas); v != NULL; v = l_siguiente(v, pa->viguetas)) {
            const vigueta_t *vt = (const vigueta_t *)l_dato(v);
            pon_doble(datos, vt->org.x);
            pon_doble(datos, vt->org.y);
            pon_doble(datos, vt->ext.x);
            pon_doble(datos, vt->ext.y);
            pon_u16(datos, (uint16_t)vt->longOrg);
            pon_u16(datos, (uint16_t)vt->longExt);
            for (uint16_t valor : vt->valor) pon_u16(datos, valor);
            pon_u8(datos, (uint8_t)vt->vt_id);
            pon_u8(datos, vt->marca ? 1 : 0);
        }
    }
    std::string ruta;
    if (!escribe_fichero("VTA", "OVTV", n, datos, &ruta)) return FALSO;
    s_fichero_viguetas = ruta;
    for (nodo_lista_t *nd = l_primero(pl->panyos); nd != NULL; nd = l_siguiente(nd, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(nd);
        if (pa->viguetas != NULL && !pa_es_alveoplaca(pa)) pa_libera_lista_viguetas(pa->viguetas, pa);
    }
    return CIERTO;
}

static panyo_t *panyo_de_id(uint16_t id, planta_uni_t *pl)
{
    for (nodo_lista_t *nd = l_primero(pl->panyos); nd != NULL; nd = l_siguiente(nd, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(nd);
        if (pa->id_panyo == id) return pa;
    }
    return NULL;
}

// The joists back to their panels by identifier.  A panel gone meanwhile
// drops its joists; one that has a list again keeps it.  A damaged file
// puts every panel still without joists on the floor's rebuild list.
static void lee_viguetas(planta_uni_t *pl)
{
    uint32_t n = 0;
    std::vector<unsigned char> datos;
    BOOL bien = lee_fichero(s_fichero_viguetas, "OVTV", &n, &datos);
    std::vector<std::pair<uint16_t, lista_t *>> leidas;
    lector_t l{datos.data(), datos.data() + datos.size(), FALSO};
    for (uint32_t i = 0; bien && i < n && !l.mal; i++) {
        const uint16_t id = l.u16();
        const uint32_t k = l.u32();
        if (!l.hay((size_t)k * TAM_VIGUETA)) break;
        lista_t *lista = l_crear();
        for (uint32_t j = 0; j < k; j++) {
            vigueta_t d{};
            d.org.x = l.doble();
            d.org.y = l.doble();
            d.ext.x = l.doble();
            d.ext.y = l.doble();
            d.longOrg = (int16_t)l.u16();
            d.longExt = (int16_t)l.u16();
            for (uint16_t &valor : d.valor) valor = l.u16();
            d.vt_id = (char)l.u8();
            d.marca = l.u8() != 0;
            l_insertar_cola(vt_crea(&d), lista);
        }
        leidas.emplace_back(id, lista);
    }
    if (bien && (l.mal || l.p != l.fin || leidas.size() != n)) {
        bien = FALSO;
        aviso_interno("El fichero de trabajo %s esta da\xA4"
                      "ado: las viguetas de sus pa\xA4os se rehacen",
                      FALSO, s_fichero_viguetas.c_str());
    }
    for (auto &[id, lista] : leidas) {
        panyo_t *pa = bien ? panyo_de_id(id, pl) : NULL;
        if (pa != NULL && pa->viguetas == NULL) pa->viguetas = lista;
        else l_destruir_con_datos(vt_libera, lista);
    }
    if (!bien) {
        // Which panels had joists is lost with the file: every panel able
        // to hold them and holding none is rebuilt.
        for (nodo_lista_t *nd = l_primero(pl->panyos); nd != NULL; nd = l_siguiente(nd, pl->panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(nd);
            if (pa->viguetas == NULL && pa_unidir(pa)) pl_anyade_panyoPorRehacer(pa, pl);
        }
    }
    borra(s_fichero_viguetas);
}

/* ---------------------------------------------------------------- the exchange */

int16_t ovt_estado(const planta_uni_t *planta)
{
    return planta != NULL && planta == s_planta ? s_estado : OVT_NADA_FUERA;
}

uint32_t ovt_num_alivigas(const planta_uni_t *planta)
{
    if (ovt_estado(planta) == OVT_ALIVIGAS_FUERA) return s_num_alivigas;
    return planta != NULL && planta->alivigas != NULL ? arr_GetNumElementos(planta->alivigas) : 0;
}

BOOL ovt_viguetas_fuera(void) { return s_planta != NULL && s_estado == OVT_VIGUETAS_FUERA; }

static void sin_estado(void)
{
    s_planta = NULL;
    s_estado = OVT_NADA_FUERA;
}

BOOL ovt_intercambia_alivigas_viguetas(planta_uni_t *planta)
{
    ASERTO_PUNTERO(planta);
    ASERTO(progEje != PPREFRONT);
    if (planta == NULL || s_leyendo) return FALSO;
    if (s_planta != NULL && s_planta != planta) ovt_recupera(const_cast<planta_uni_t *>(s_planta));
    const int16_t estado = ovt_estado(planta);
    s_leyendo = CIERTO;
    BOOL hecho = FALSO;
    if (estado == OVT_ALIVIGAS_FUERA) {
        if (graba_viguetas(planta)) {
            lee_alivigas(planta);
            s_planta = planta;
            s_estado = OVT_VIGUETAS_FUERA;
            hecho = CIERTO;
        }
    } else if (graba_alivigas(planta)) {
        if (estado == OVT_VIGUETAS_FUERA) lee_viguetas(planta);
        s_planta = planta;
        s_estado = OVT_ALIVIGAS_FUERA;
        hecho = CIERTO;
    }
    s_leyendo = FALSO;
    return hecho;
}

/* ---------------------------------------------------------------- bringing back */

void ovt_trae_alivigas(planta_uni_t *planta)
{
    if (s_leyendo || ovt_estado(planta) != OVT_ALIVIGAS_FUERA) return;
    s_leyendo = CIERTO;
    lee_alivigas(planta);
    sin_estado();
    s_leyendo = FALSO;
}

void ovt_trae_viguetas(void)
{
    if (s_leyendo || !ovt_viguetas_fuera()) return;
    s_leyendo = CIERTO;
    lee_viguetas(const_cast<planta_uni_t *>(s_planta));
    sin_estado();
    s_leyendo = FALSO;
}

void ovt_recupera(planta_uni_t *planta)
{
    if (ovt_estado(planta) == OVT_ALIVIGAS_FUERA) ovt_trae_alivigas(planta);
    else if (ovt_estado(planta) == OVT_VIGUETAS_FUERA) ovt_trae_viguetas();
}

void ovt_olvida(const planta_uni_t *planta)
{
    if (planta == NULL || planta != s_planta || s_leyendo) return;
    borra(s_fichero_alivigas);
    borra(s_fichero_viguetas);
    s_num_alivigas = 0;
    sin_estado();
}

void ovt_olvida_alivigas(const planta_uni_t *planta)
{
    if (ovt_estado(planta) == OVT_ALIVIGAS_FUERA && !s_leyendo) ovt_olvida(planta);
}

/* ---------------------------------------------------------------- files */

const char *ovt_fichero(BOOL alivigas)
{
    const std::string &r = alivigas ? s_fichero_alivigas : s_fichero_viguetas;
    return r.empty() ? NULL : r.c_str();
}

void ovt_borra_ficheros(void)
{
    borra(s_fichero_alivigas);
    borra(s_fichero_viguetas);
    s_num_alivigas = 0;
    sin_estado();
}
