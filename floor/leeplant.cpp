// leeplant.cpp - reader of the floor-group file (layouts in escplant.h,
// older forms and guards in leeplant.h).
#include "leeplant.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "apoyo.h"
#include "array.h"
#include "bigpilar.h"
#include "cargas.h"
#include "contorno.h"
#include "escplant.h"
#include "glpilar.h"
#include "pantuni.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "punto.h"
#include "rectan2.h"
#include "textuni.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "obra.h"
#include "viga.h"
#include "vigsec.h"

#define MODULO_FUENTE "leeplant"

/* ---------------------------------------------------------------- module state */

struct funciones_cambios_lectura_t {
    lpl_bab_borra_abacos_ids_t fptr_bab_borra_abacos_ids;
    lpl_parehpa_rehacer_panyo_t fptr_parehpa_rehacer_panyo;
    lpl_rv_rehacer_vigas_t fptr_rv_rehacer_vigas;
    lpl_rv_ver_vigas_dentro_panyos_t fptr_rv_ver_vigas_dentro_panyos;
};
static funciones_cambios_lectura_t *s_funciones_cambios_lectura_planta = NULL;
static int16_t s_hayCambios_en_lectura = FALSO;
static int16_t s_pantallas_fuera = FALSO;   // a part names a shear wall out of range or of another group
int16_t lpl_hay_cambios_en_lectura(void) { return s_hayCambios_en_lectura; }

void lpl_registra_funciones_cambios_lectura_planta(lpl_bab_borra_abacos_ids_t bab_borra_abacos_ids,
                                                   lpl_parehpa_rehacer_panyo_t parehpa_rehacer_panyo,
                                                   lpl_rv_rehacer_vigas_t rv_rehacer_vigas,
                                                   lpl_rv_ver_vigas_dentro_panyos_t rv_ver_vigas_dentro_panyos)
{
    ASERTO_TEXTO(bab_borra_abacos_ids != NULL && parehpa_rehacer_panyo != NULL && rv_rehacer_vigas != NULL &&
                     rv_ver_vigas_dentro_panyos != NULL,
                 "fptr_bab_borra_abacos_ids != NULL && fptr_parehpa_rehacer_panyo != NULL && "
                 "fptr_rv_rehacer_vigas != NULL && fptr_rv_ver_vigas_dentro_panyos != NULL");
    ASERTO_TEXTO(s_funciones_cambios_lectura_planta == NULL, "s_funciones_cambios_lectura_planta == NULL");
    if (s_funciones_cambios_lectura_planta != NULL) return;   // keep the table registered first
    s_funciones_cambios_lectura_planta = (funciones_cambios_lectura_t *)mem_calloc(1, sizeof(funciones_cambios_lectura_t));
    s_funciones_cambios_lectura_planta->fptr_bab_borra_abacos_ids = bab_borra_abacos_ids;
    s_funciones_cambios_lectura_planta->fptr_parehpa_rehacer_panyo = parehpa_rehacer_panyo;
    s_funciones_cambios_lectura_planta->fptr_rv_rehacer_vigas = rv_rehacer_vigas;
    s_funciones_cambios_lectura_planta->fptr_rv_ver_vigas_dentro_panyos = rv_ver_vigas_dentro_panyos;
}

void lpl_libera_funciones_cambios_lectura_planta(void)
{
    ASERTO_TEXTO(s_funciones_cambios_lectura_planta != NULL, "s_funciones_cambios_lectura_planta != NULL");
    if (s_funciones_cambios_lectura_planta != NULL) mem_free(s_funciones_cambios_lectura_planta);
    s_funciones_cambios_lectura_planta = NULL;
}

BOOL lpl_funciones_registradas(void) { return s_funciones_cambios_lectura_planta != NULL; }

/* ---------------------------------------------------------------- reading from memory */

namespace {

struct rechazo_t {
    const char *seccion;
};

struct registro_pilar_t {
    std::string nombre;
    punto_t posicion{0.0, 0.0};
    punto_t rotulo{0.0, 0.0};
    int8_t posRotulo = 0;
    double dim1 = 0.0, dim2 = 0.0, angulo = 0.0;
    uint8_t fijacion = 255;
    BOOL conCentro = FALSO;
    punto_t centro{0.0, 0.0};
    bigpilar_t *pilar = NULL;   // the group's column matched to it
};

struct lector_t {
    std::vector<unsigned char> b;
    size_t i = 0;
    long base = 0;   // file offset of b[0]
    FILE *f = NULL;
    const char *seccion = "cabecera";
    int16_t F = 0;

    [[noreturn]] void rechaza() { throw rechazo_t{seccion}; }
    size_t quedan() const { return b.size() - i; }
    void exige(uint64_t n)
    {
        if (n > quedan()) rechaza();
    }
    template <typename T> T raw()
    {
        exige(sizeof(T));
        T v;
        memcpy(&v, &b[i], sizeof(T));   // little-endian hosts, like every stored value of the suite
        i += sizeof(T);
        return v;
    }
    int16_t i16() { return raw<int16_t>(); }
    uint16_t u16() { return raw<uint16_t>(); }
    uint8_t u8() { return raw<uint8_t>(); }
    double f64() { return raw<double>(); }
    double f32() { return (double)raw<float>(); }
    punto_t punto() { return punto_t{f64(), f64()}; }
    punto_t punto_float() { return punto_t{f32(), f32()}; }
    // A count of elements of at least `minimo` bytes each.
    int cuenta16(size_t minimo)
    {
        const int16_t n = i16();
        if (n < 0) rechaza();
        exige((uint64_t)n * minimo);
        return n;
    }
    unsigned cuentau16(size_t minimo)
    {
        const uint16_t n = u16();
        exige((uint64_t)n * minimo);
        return n;
    }
    std::string texto(size_t n)
    {
        exige(n);
        std::string s((const char *)&b[i], n);
        i += n;
        const size_t fin = s.find('\0');
        return fin == std::string::npos ? s : s.substr(0, fin);
    }
    // int16 length + 1, then the text with its NUL; longer than `maximo` refuses.
    std::string con_nulo(size_t maximo)
    {
        const int n = cuenta16(1);
        if ((size_t)n > maximo + 1) rechaza();
        return texto((size_t)n);
    }
    lista_t *lista_puntos(std::vector<lista_t *> *propias)
    {
        const unsigned n = cuentau16(16);
        lista_t *l = l_crear();
        propias->push_back(l);
        for (unsigned k = 0; k < n; k++) {
            punto_t p = punto();
            l_insertar_cola(p_crea(p.x, p.y), l);
        }
        return l;
    }
};

struct apoyo_leido_t {
    apoyo_t *ap = NULL;
    int16_t n = 0;         // kind 1: column; kind 5: base
    int16_t trozos = 0;
    int usos = 0;
    BOOL alias = FALSO;    // the support of an entry before it (merged supports of a deleted column)
    std::vector<std::pair<int, trozo_viga_t *>> lugares;   // (place, piece)
};

struct lectura_t {
    lector_t r;
    std::vector<registro_pilar_t> tabla;
    std::vector<apoyo_leido_t> apoyos;
    std::vector<apoyo_t *> apoyosExtra;   // second uses of a column entry and displaced copies
    std::vector<viga_t *> vigas;
    std::vector<pantalla_uni_t *> pantallas;
    std::vector<std::vector<int16_t>> vigasPantallas;   // their beam numbers until the beams are read
    std::vector<bigpilar_t *> partes;                   // parts read, until the floor owns them
    std::vector<lista_t *> puntos;                      // point lists read (freed on a refusal)
    lista_t *cargasp = NULL, *cargasl = NULL, *cargass = NULL;
    lista_t *pilares = NULL;
    // Deleted columns: per column record, the entry of their merged support
    // and how many supports it stands for; their names, once each.
    std::unordered_map<size_t, std::pair<size_t, int>> eliminados;
    std::vector<std::string> refEliminadas;
    std::vector<int16_t> numeroDeApoyosQueHabiaEnPilar;

    ~lectura_t() = default;
    void libera_todo()
    {
        for (viga_t *vi : vigas) vi_libera(vi);
        vigas.clear();
        for (apoyo_leido_t &a : apoyos)
            if (a.ap != NULL && !a.alias) ap_libera(a.ap);
        apoyos.clear();
        for (apoyo_t *ap : apoyosExtra) ap_libera(ap);
        apoyosExtra.clear();
        for (pantalla_uni_t *s : pantallas) paun_libera(s, FALSO);
        pantallas.clear();
        for (bigpilar_t *bp : partes) {
            if (pilares != NULL) {
                nodo_lista_t *m = l_buscar(l_condicion_igual, bp, pilares);
                if (m != NULL) l_extraer(m, pilares);
            }
            bp_libera(bp);
        }
        partes.clear();
        for (lista_t *l : puntos) l_liberar(l);
        puntos.clear();
        if (cargasp) l_destruir_con_datos(carp_libera, cargasp);
        if (cargasl) l_destruir_con_datos(carl_libera, cargasl);
        if (cargass) l_destruir_con_datos(cars_libera, cargass);
        cargasp = cargasl = cargass = NULL;
    }
};

}   // namespace

/* ---------------------------------------------------------------- sections */

static void lee_pilares(lectura_t &L)
{
    lector_t &r = L.r;
    r.seccion = "pilares";
    const int F = r.F;
    // The smallest record: a 4-byte or 1-byte name field and four doubles.
    const int n = r.cuenta16(F >= 39 ? 2 + 1 + 32 : 4 + 32);
    L.tabla.resize((size_t)n);
    for (registro_pilar_t &p : L.tabla) {
        p.nombre = F >= 39 ? r.con_nulo(31) : r.texto(4);
        p.posicion = r.punto();
        p.rotulo.x = r.f64();
        p.rotulo.y = r.f64();
        for (double *v : {&p.rotulo.x, &p.rotulo.y})
            if (!std::isfinite(*v) || *v + 1.0 == *v) *v = 0.0;
        if (F >= 32) p.posRotulo = (int8_t)r.u8();
        if (F >= 7) p.dim1 = r.f64(), p.dim2 = r.f64(), p.angulo = r.f64();
        if (F >= 41) {
            p.fijacion = r.u8();
            p.centro = r.punto();
            p.conCentro = CIERTO;
        }
    }
    // The group's records take, in list order, the first unmatched record of their name.
    std::unordered_map<std::string, std::deque<size_t>> porNombre;
    for (size_t k = 0; k < L.tabla.size(); k++) porNombre[L.tabla[k].nombre].push_back(k);
    for (nodo_lista_t *m = l_primero(L.pilares); m != NULL; m = l_siguiente(m, L.pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(m);
        if (bp_es_de_pantalla(bp)) continue;
        const char *nombre = bp_nombre(bp);
        auto it = porNombre.find(nombre != NULL ? nombre : "");
        if (it == porNombre.end() || it->second.empty()) continue;
        registro_pilar_t &p = L.tabla[it->second.front()];
        it->second.pop_front();
        p.pilar = bp;
        if (F >= 32) {
            bp->desplRotulo = p.rotulo;
            bp->posRotulo = p.posRotulo;
        }
    }
}

static void lee_pantallas(lectura_t &L, uint16_t ngrOrigen)
{
    (void)ngrOrigen;
    lector_t &r = L.r;
    r.seccion = "pantallas";
    const int F = r.F;
    const int n = r.cuenta16(6);
    for (int k = 0; k < n; k++) {
        pantalla_uni_t *s = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        L.pantallas.push_back(s);
        L.vigasPantallas.emplace_back();
        const int nc = r.cuenta16(2), np = r.cuenta16(2), nv = r.cuenta16(2);
        const int nd = F >= 39 ? r.cuenta16(2) : nv;
        if (nc > 0) s->contornos = (lista_t **)mem_calloc((size_t)nc, sizeof(lista_t *));
        if (np > 0) s->pilares = (bigpilar_t **)mem_calloc((size_t)np, sizeof(bigpilar_t *));
        s->ndatos = (int16_t)nd;
        s->datos = (uint16_t *)mem_calloc((size_t)nd + 1, sizeof(uint16_t));
        for (int c = 0; c < nc; c++) {
            s->contornos[c] = r.lista_puntos(&L.puntos);
            L.puntos.pop_back();   // the wall's from here
            s->ncontornos = (int16_t)(c + 1);
        }
        for (int c = 0; c < np; c++) {
            const uint16_t gl = F >= 58 ? r.u16() : r.u8();
            const punto_t centro = r.punto();
            const double dx = r.f64(), dy = r.f64(), ang = r.f64();
            const int col = r.i16();
            if (col < 1 || (size_t)col > L.tabla.size()) r.rechaza();
            registro_pilar_t &p = L.tabla[(size_t)col - 1];
            if (!vdefLectPlanta && p.pilar != NULL) r.rechaza();   // one part per column record
            bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
            bp->glpilar = gl;
            bp->pilarOpantalla = 1;
            bp->centro = centro;
            bp->dimx = dx, bp->dimy = dy, bp->angulo = ang;
            bp->nplanta = -1;
            L.partes.push_back(bp);
            s->pilares[c] = bp;
            s->npilares = (int16_t)(c + 1);
            if (!vdefLectPlanta) {
                l_insertar_cola(bp, L.pilares);
                p.pilar = bp;
            }
        }
        for (int c = 0; c < nv; c++) L.vigasPantallas.back().push_back(r.i16());
        if (F >= 39)
            for (int c = 0; c < nd; c++) s->datos[c] = r.u16();
        else
            for (int c = 0; c < nd; c++) s->datos[c] = 1;
    }
}

static void lee_apoyos(lectura_t &L)
{
    lector_t &r = L.r;
    r.seccion = "apoyos";
    const int F = r.F;
    const int n = r.cuenta16(1 + 16 + 2 + 2);
    L.apoyos.resize((size_t)n);
    for (apoyo_leido_t &a : L.apoyos) {
        const uint8_t tipo = r.u8();
        if (tipo < APO_PILAR || tipo > APO_VIGA_D2) r.rechaza();
        const punto_t p = r.punto();
        a.n = r.i16();
        if (tipo == APO_PILAR) {
            if (a.n < 0 || (size_t)a.n >= L.tabla.size()) r.rechaza();
            registro_pilar_t &reg = L.tabla[(size_t)a.n];
            bigpilar_t *bp = reg.pilar;
            if (bp == NULL) {
                // A column renamed: the group's unmatched column at the same place.
                std::unordered_set<const bigpilar_t *> usados;
                for (const registro_pilar_t &q : L.tabla)
                    if (q.pilar != NULL) usados.insert(q.pilar);
                for (nodo_lista_t *m = l_primero(L.pilares); bp == NULL && m != NULL; m = l_siguiente(m, L.pilares)) {
                    bigpilar_t *c = (bigpilar_t *)l_dato(m);
                    if (usados.count(c) == 0 && !bp_es_de_pantalla(c) && fabs(c->centro.x - reg.posicion.x) < 0.00005 &&
                        fabs(c->centro.y - reg.posicion.y) < 0.00005)
                        bp = c;
                }
                if (bp != NULL) {
                    reg.pilar = bp;
                    s_hayCambios_en_lectura = CIERTO;
                }
            }
            if (bp != NULL) a.ap = ap_crea(APO_PILAR, p_crea(p.x, p.y), bp);
            else {
                // The column was deleted: one free end for all its supports,
                // at the mean of their points.
                s_hayCambios_en_lectura = CIERTO;
                auto it = L.eliminados.find((size_t)a.n);
                if (it == L.eliminados.end()) {
                    a.ap = ap_crea(APO_NADA, p_crea(p.x, p.y), NULL);
                    L.eliminados.emplace((size_t)a.n, std::make_pair((size_t)(&a - &L.apoyos[0]), 1));
                    L.refEliminadas.push_back(reg.nombre);
                    L.numeroDeApoyosQueHabiaEnPilar.push_back(1);
                } else {
                    apoyo_t *primero = L.apoyos[it->second.first].ap;
                    const int k = ++it->second.second;
                    primero->punto.x += (p.x - primero->punto.x) / k;
                    primero->punto.y += (p.y - primero->punto.y) / k;
                    ap_asigna_punto_referencia(&primero->punto, primero, 1);
                    a.ap = primero;
                    a.alias = CIERTO;
                    L.numeroDeApoyosQueHabiaEnPilar.back()++;
                }
                ASERTO_TEXTO(L.refEliminadas.size() == L.numeroDeApoyosQueHabiaEnPilar.size(),
                             "fil_componentes(s_ref_eliminadas) == (int)arr_GetNumElementos(numeroDeApoyosQueHabiaEnPilar)");
            }
        } else if (tipo == APO_VIGA_D2) {
            if (a.n < 1 || a.n > n) r.rechaza();
            a.ap = ap_crea(APO_VIGA_D2, p_crea(p.x, p.y), NULL);
        } else {
            if (a.n < 0 || a.n > 4) r.rechaza();
            a.ap = ap_crea((int8_t)tipo, p_crea(p.x, p.y), NULL);
            if (a.n > 0) {
                const std::string t = r.texto((size_t)a.n);
                ap_asigna_referencia(t.c_str(), a.ap);
            }
            const punto_t q = r.punto();
            const int8_t marca = F >= 32 ? (int8_t)r.u8() : 0;
            ap_asigna_punto_referencia(&q, a.ap, marca);
        }
        a.trozos = r.i16();
        if (a.trozos < 0) r.rechaza();
    }
    // Displaced supports and their bases.
    for (size_t k = 0; k < L.apoyos.size(); k++) {
        apoyo_leido_t &a = L.apoyos[k];
        if (a.ap->tipo != APO_VIGA_D2) continue;
        apoyo_leido_t &b = L.apoyos[(size_t)a.n - 1];
        if (b.ap->tipo == APO_VIGA_D2) r.rechaza();
        a.ap->pilar_o_trozos = b.ap;
        if (b.ap->tipo == APO_VIGA) {
            ap_asigna_tipo(APO_VIGA_D1, b.ap);
            s_hayCambios_en_lectura = CIERTO;
        }
    }
}

static apoyo_t *apoyo_de_extremo(lectura_t &L, int numero, int lugar, trozo_viga_t *t)
{
    lector_t &r = L.r;
    if (numero < 1 || (size_t)numero > L.apoyos.size()) r.rechaza();
    apoyo_leido_t &a = L.apoyos[(size_t)numero - 1];
    apoyo_t *ap = a.ap;
    const int8_t stored = ap->tipo;
    if (stored == APO_PILAR || stored == APO_VIGA_D2) {
        if (lugar != 0 && stored == APO_PILAR) r.rechaza();
        if (a.usos++ > 0) {
            // An entry of one piece end used again: a support of its own.
            apoyo_t *c = ap_crea(stored, p_crea(ap->punto.x, ap->punto.y), ap->pilar_o_trozos);
            L.apoyosExtra.push_back(c);
            ap = c;
            s_hayCambios_en_lectura = CIERTO;
        }
    } else
        a.usos++;
    if (stored != APO_PILAR) {
        // The list that holds the piece: its own, or its base's.
        apoyo_leido_t *lista = &a;
        if (stored == APO_VIGA_D2) lista = &L.apoyos[(size_t)a.n - 1];
        if (lista->ap->tipo != APO_PILAR) {
            if (lugar < 0 || lugar > lista->trozos) r.rechaza();
            lista->lugares.emplace_back(lugar, t);
        }
    }
    return ap;
}

static void lee_tipo_antiguo(lector_t &r, datosSeccionViga *sec)
{
    const uint8_t tipo = r.u8();
    switch (tipo) {
    case 0: case 6: case 7: case 26: case 27: case 28: case 31:
        break;
    case 5:
        r.f64(), r.f64(), r.f64();
        if (r.F < 20) r.f64();
        r.f64();
        if (r.F >= 20) r.i16(), r.i16();
        break;
    default:
        r.exige(24);
        r.i += 24;
    }
    r.f64();
    if (vi_info_tipo(tipo) != NULL && vi_info_tipo(tipo)->valido) sec->tipoViga = (tipoViga_t)tipo;
}

static viga_t *lee_viga(lectura_t &L)
{
    lector_t &r = L.r;
    const int F = r.F;
    double ancho = r.f64();
    if (F < 65) ancho = round(ancho * 10000.0) / 10000.0;
    const double flecha = F >= 6 ? r.f64() : 0.0;
    const int8_t ladoOrg = (int8_t)r.u8(), ladoExt = (int8_t)r.u8();
    const int nt = r.cuenta16(F >= 9 ? 10 : 6);
    datosSeccionViga sec;
    vsec_inicia(&sec);
    sec.ancho = ancho;
    viga_t *vi = vi_crea(0.0, NULL, 0, &sec);
    L.vigas.push_back(vi);
    if (nt > 0) {
        vi->trozos_viga = (trozo_viga_t **)mem_calloc((size_t)nt, sizeof(trozo_viga_t *));
        vi->num_trozos_viga = (uint16_t)nt;
    }
    for (int k = 0; k < nt; k++) {
        trozo_viga_t *t = trv_crea(NULL, NULL, NULL, 0, NULL, 0, vi);
        vi->trozos_viga[k] = t;
        const int org = r.i16();
        const int lorg = F >= 9 ? r.i16() : 0;
        const int ext = r.i16();
        const int lext = F >= 9 ? r.i16() : 0;
        r.i16();   // one panel: the panels are read later
        t->apOrg = apoyo_de_extremo(L, org, lorg, t);
        t->apExt = apoyo_de_extremo(L, ext, lext, t);
    }
    if (F <= 51) lee_tipo_antiguo(r, &vi->secViga);
    for (int e = 0; e < 2; e++) {
        const unsigned n = r.cuentau16(F >= 64 ? 16 : 8);
        punto_t *p = n > 0 ? (punto_t *)mem_malloc(n * sizeof(punto_t)) : NULL;
        for (unsigned k = 0; k < n; k++) p[k] = F >= 64 ? r.punto() : r.punto_float();
        if (e == 0) vi->puntos_org = p, vi->num_puntos_org = (uint16_t)n;
        else vi->puntos_ext = p, vi->num_puntos_ext = (uint16_t)n;
    }
    for (int e = 0; e < 2; e++) {
        const unsigned n = r.cuentau16(2);
        segViga_t *s = n > 0 ? (segViga_t *)mem_malloc(n * sizeof(segViga_t)) : NULL;
        if (e == 0) vi->segs_org = s, vi->num_seg_org = (uint16_t)n;
        else vi->segs_ext = s, vi->num_seg_ext = (uint16_t)n;
        const unsigned puntos = e == 0 ? vi->num_puntos_org : vi->num_puntos_ext;
        for (unsigned k = 0; k < n; k++) {
            s[k].org = r.u8();
            s[k].ext = r.u8();
            if (s[k].org > 3) s[k].org = 0;
            if (s[k].ext >= puntos) r.rechaza();
        }
    }
    const unsigned nesp = r.cuentau16(16);
    if (nesp != 0 && nesp != 4) r.rechaza();
    if (nesp == 4) {
        vi->puntos_esp = (punto_t *)mem_malloc(4 * sizeof(punto_t));
        for (int k = 0; k < 4; k++) vi->puntos_esp[k] = r.punto();
        vi->num_puntos_esp = 4;
    }
    if (F >= 52) {
        // The section block: its size and type checked here, so that its
        // reader never meets the end of the file nor a damaged type.
        const size_t version = F >= 74 ? 2 : 0;
        r.exige(version + 2);
        uint16_t tipo;
        memcpy(&tipo, &r.b[r.i + version], 2);
        const tipo_viga_info_t *info = vi_info_tipo(tipo);
        if (info == NULL || !info->valido) r.rechaza();
        r.exige(version + 4);
        if (r.b[r.i + version + 2] > 1 || r.b[r.i + version + 3] > 1) r.rechaza();
        if (version) {
            uint16_t v;
            memcpy(&v, &r.b[r.i], 2);
            if (v > VSEC_VERSION) r.rechaza();
        }
        r.exige(version + 2 + 2 + 64 + 4 + (F > 52 ? 16 : 0) + (F > 60 && tipo == VMURO_OBRA ? 54 : 0));
        const long antes = r.base + (long)r.i;
        lc_fseek(r.f, (int32_t)antes, SEEK_SET);
        vsec_lee_o_graba(&vi->secViga, r.F, version ? CIERTO : FALSO, r.f, FALSO, CIERTO);
        const long despues = lc_ftell(r.f);
        if (despues < antes || (size_t)(despues - r.base) > r.b.size()) r.rechaza();
        r.i = (size_t)(despues - r.base);
    }
    vi->flecha = (float)flecha;
    vi->ladoOrg = ladoOrg, vi->ladoExt = ladoExt;
    if (F >= 5) vi->estado = r.u8();
    if (vi->estado > VTOCADA) r.rechaza();
    vi->serieArmado = F >= 14 ? r.u8() : 0;
    if (F >= 17) vi->conexionOrg = r.u8(), vi->conexionExt = r.u8();
    if (F >= 19) vi->momMinNeg = (int8_t)r.u8(), vi->momMinPos = (int8_t)r.u8();
    if (F >= 39) vi->coefEmpotramiento[0] = r.u16(), vi->coefEmpotramiento[1] = r.u16();
    if (F >= 30) {
        vi->rotuloAuto = r.u8();
        vi->rotuloLado = r.u8();
        vi->rotuloDx = (float)r.f32();
        vi->rotuloDy = (float)r.f32();
        const int n = r.cuenta16(1);
        if (n > 0) {
            const std::string t = r.texto((size_t)n);
            vi->rotuloTexto = (char *)mem_malloc(t.size() + 1);
            memcpy(vi->rotuloTexto, t.c_str(), t.size() + 1);
        }
    }
    if (F >= 36) vi->flechaSCU = r.i16();
    return vi;
}

static void lee_cargas(lectura_t &L)
{
    lector_t &r = L.r;
    r.seccion = "cargas";
    L.cargasp = l_crear();
    L.cargasl = l_crear();
    L.cargass = l_crear();
    unsigned n = r.cuentau16(25);
    for (unsigned k = 0; k < n; k++) {
        const punto_t p = r.punto();
        const double v = r.f64();
        const int8_t h = (int8_t)r.u8();
        l_insertar_cola(car_crea(p_crea(p.x, p.y), v, h), L.cargasp);
    }
    n = r.cuentau16(41);
    for (unsigned k = 0; k < n; k++) {
        const punto_t p = r.punto(), q = r.punto();
        const double v = r.f64();
        const int8_t h = (int8_t)r.u8();
        l_insertar_cola(carl_crea(p_crea(p.x, p.y), p_crea(q.x, q.y), v, h), L.cargasl);
    }
    n = r.cuentau16(2 + 2 + 40 + 2 + 9);
    for (unsigned k = 0; k < n; k++) {
        const size_t propias = L.puntos.size();
        lista_t *ext = r.lista_puntos(&L.puntos);
        const unsigned nh = r.cuentau16(2);
        std::vector<lista_t *> leidos;
        for (unsigned h = 0; h < nh; h++) leidos.push_back(r.lista_puntos(&L.puntos));
        const punto_t p1 = r.punto(), p2 = r.punto();
        const double a = r.f64();
        lista_t *kept = r.lista_puntos(&L.puntos);
        const double v = r.f64();
        const int8_t hip = (int8_t)r.u8();
        // The load owns them from here.
        L.puntos.resize(propias);
        lista_t *huecos = l_crear();
        for (lista_t *h : leidos) l_insertar_cola(h, huecos);
        recinto_huecos_t *rec = co_crea_recinto(ext);
        if (l_longitud(huecos) > 0) {
            l_destruir(rec->huecos);
            rec->huecos = huecos;
        } else
            l_destruir(huecos);
        if (l_longitud(kept) == 0) {
            l_destruir(kept);
            kept = NULL;
        }
        contorno_carga_t *co = co_crea(rec, rt_crea(p_crea(p1.x, p1.y), p_crea(p2.x, p2.y), a), kept);
        l_insertar_cola(car_crea(co, v, hip), L.cargass);
    }
}

/* ---------------------------------------------------------------- the floor */

static void termina_lectura(void)
{
    s_hayCambios_en_lectura = FALSO;
    s_pantallas_fuera = FALSO;
}

planta_uni_t *lpl_lee_planta(lista_t *pilares, lista_t *pantallas, lista_t *vigasPantallas, FILE *fichero,
                             lista_t **panyosPorRehacer, uint16_t ngrOrigen, uint16_t ngrDestino,
                             lista_t *pantallasNuevas, lista_t *vigasNuevas, BOOL esCopia,
                             int16_t *rehacer_por_formato_anterior_puntos_double, lpl_info2_t fptr_met_info2,
                             lpl_fin_mensaje_t fptr_met_fin_mensaje, progreso_t *progreso)
{
    (void)ngrDestino, (void)pantallasNuevas, (void)vigasNuevas, (void)esCopia, (void)progreso;
    ASERTO_PUNTERO(fichero);
    ASERTO_TEXTO(rehacer_por_formato_anterior_puntos_double != NULL,
                 "(rehacer_por_formato_anterior_puntos_double) != NULL");
    if (fptr_met_info2 != NULL) ASERTO_PUNTERO(fptr_met_fin_mensaje);
    else ASERTO_TEXTO(fptr_met_fin_mensaje == NULL, "fptr_met_fin_mensaje == NULL");
    ASERTO_TEXTO(s_hayCambios_en_lectura == FALSO, "s_hayCambios_en_lectura == FALSO");
    s_hayCambios_en_lectura = FALSO;
    s_pantallas_fuera = FALSO;
    if (rehacer_por_formato_anterior_puntos_double != NULL) *rehacer_por_formato_anterior_puntos_double = 0;
    if (panyosPorRehacer != NULL) *panyosPorRehacer = NULL;
    if (fichero == NULL) return NULL;

    lectura_t L;
    L.pilares = pilares != NULL ? pilares : l_crear();
    const BOOL pilaresPropios = pilares == NULL;
    lector_t &r = L.r;
    r.f = fichero;
    r.base = lc_ftell(fichero);
    {
        char buf[1 << 16];
        size_t k;
        while ((k = fread(buf, 1, sizeof buf, fichero)) > 0) r.b.insert(r.b.end(), buf, buf + k);
    }
    const char *nombreFichero = vio_nombre_fichero(fichero, NULL);
    planta_uni_t *pl = NULL;
    try {
        r.seccion = "cabecera";
        const int16_t formato = r.i16();
        if (formato > FORMATO_PLN_ACTUAL || formato < 4) {
            termina_lectura();
            if (pilaresPropios) l_destruir(L.pilares);
            aviso_interno_y_salir(4, msg_texto(TU_CATALOGO_UNIDIR, 830), FALSO, (int)formato, (int)FORMATO_PLN_ACTUAL);
        }
        formFich = formato;
        r.F = formato;
        const std::string nombre = r.texto(32);
        const int16_t vacia = r.i16();
        (void)vacia;
        const double reservado = r.f64();
        const double canto = r.f64();
        (void)reservado;
        lee_pilares(L);
        if (r.F >= 35) lee_pantallas(L, ngrOrigen);
        if (r.F >= 73) {
            r.seccion = "reservado";
            r.u8();
        }
        lee_apoyos(L);
        r.seccion = "base de referencias";
        std::string refBase = vdefRefBase;
        if (r.F >= 8) refBase = r.con_nulo(3);
        snprintf(vdefRefBase, sizeof vdefRefBase, "%.3s", refBase.c_str());
        r.seccion = "vigas";
        const int nv = r.cuenta16(8 + 2 + 2 + 8);
        for (int k = 0; k < nv; k++) lee_viga(L);
        // Every piece in its support's list, in the stored order; place 0 appended.
        for (apoyo_leido_t &a : L.apoyos) {
            if (a.ap->tipo == APO_PILAR || a.ap->tipo == APO_VIGA_D2) continue;
            std::vector<trozo_viga_t *> orden((size_t)a.trozos, NULL);
            std::vector<trozo_viga_t *> cola;
            for (auto &[lugar, t] : a.lugares) {
                if (lugar == 0) cola.push_back(t);
                else if (orden[(size_t)lugar - 1] != NULL) r.rechaza();
                else orden[(size_t)lugar - 1] = t;
            }
            lista_t *l = (lista_t *)a.ap->pilar_o_trozos;
            for (trozo_viga_t *t : orden)
                if (t != NULL) l_insertar_cola(t, l);
            for (trozo_viga_t *t : cola) l_insertar_cola(t, l);
        }
        // Shear-wall beams by number.
        r.seccion = "pantallas";
        for (size_t k = 0; k < L.pantallas.size(); k++) {
            pantalla_uni_t *s = L.pantallas[k];
            const auto &nums = L.vigasPantallas[k];
            for (int16_t v : nums)
                if (v < 1 || v > nv) r.rechaza();
            if (!nums.empty() && !vdefLectPlanta) {
                s->vigas = (viga_t **)mem_calloc(nums.size(), sizeof(viga_t *));
                for (size_t j = 0; j < nums.size(); j++) s->vigas[j] = L.vigas[(size_t)nums[j] - 1];
                s->nvigas = (int16_t)nums.size();
            }
        }
        r.seccion = "panyos";
        const int np = r.cuenta16(2);
        if (np > 0) r.rechaza();   // panel records: not read yet
        r.seccion = "tramada";
        std::string tramada;
        if (r.F >= 22) {
            tramada = r.texto(4);
            if (tramada.size() > 3) tramada.clear();
        }
        lee_cargas(L);

        // The floor.
        lista_t *vigas = l_crear();
        if (vigasPantallas != NULL) l_anyadir_lista(vigas, vigasPantallas);
        for (viga_t *vi : L.vigas) l_insertar_cola(vi, vigas);
        lista_t *sinPanyo = l_crear();
        for (viga_t *vi : L.vigas)
            for (uint16_t k = 0; k < vi->num_trozos_viga; k++) l_insertar_cola(vi->trozos_viga[k], sinPanyo);
        pl = pl_crea(L.pilares, vigas, NULL, nombre.c_str(), 0, 0.0, canto, L.cargasp, L.cargasl, L.cargass, sinPanyo,
                     ngrOrigen, &vdefObra);
        L.vigas.clear();
        L.cargasp = L.cargasl = L.cargass = NULL;
        L.partes.clear();
        L.puntos.clear();
        // Supports no piece end took (bases are taken through their displaced ones).
        std::unordered_set<const apoyo_t *> usados;
        for (const apoyo_leido_t &d : L.apoyos) {
            if (d.usos == 0) continue;
            usados.insert(d.ap);
            if (d.ap->tipo == APO_VIGA_D2) usados.insert((const apoyo_t *)d.ap->pilar_o_trozos);
        }
        for (apoyo_leido_t &a : L.apoyos)
            if (!a.alias && usados.count(a.ap) == 0) ap_libera(a.ap);
        L.apoyos.clear();
        L.apoyosExtra.clear();
        snprintf(pl->refBaseBrochal, sizeof pl->refBaseBrochal, "%.3s", refBase.c_str());
        snprintf(pl->textoTramada, sizeof pl->textoTramada, "%.3s", tramada.c_str());
        lista_t *ps = pantallas != NULL ? pantallas : l_crear();
        for (pantalla_uni_t *s : L.pantallas) {
            if (vdefLectPlanta) paun_libera(s, CIERTO);
            else l_insertar_cola(s, ps);
        }
        L.pantallas.clear();
        l_destruir(pl->pantallas);
        pl->pantallas = ps;
        // What the later sections hold is read by their modules from here.
        lc_fseek(fichero, (int32_t)(r.base + (long)r.i), SEEK_SET);
    } catch (const rechazo_t &e) {
        L.libera_todo();
        if (pilaresPropios) l_destruir(L.pilares);
        termina_lectura();
        aviso_interno_y_salir(4, "Fichero de planta %s dañado (%s)", FALSO,
                              nombreFichero != NULL ? nombreFichero : "", e.seccion);
    }
    if (fptr_met_fin_mensaje != NULL) fptr_met_fin_mensaje();
    if (pl_hayCambios(pl) == 0) pl_asigna_hayCambios(pl, s_hayCambios_en_lectura);
    termina_lectura();
    return pl;
}
