// prueba_planta.h - the floor group record in tests: the stand-ins of its
// neighbours, a builder of small floors, and the check of every link.
//
// Stand-ins (prueba_planta.cpp, library velk_prueba_planta; the floor
// library never stands in for its neighbours):
//   - the slab model's own panel record, joists, old beam types, outlines
//     and contours are real (floor/losas/); its neighbours stand in:
//     prueba_libera_lista_trozos_panyo drops the module's piece list;
//     the hollow-core data of a panel are real (prueba_alveoplaca gives a
//     test panel the default record; prueba_grupo_barras appends a bar and
//     a group of it, its codigo the value given); the dome and floor-type
//     readers are the real ones;
//   - equalization lines, hollow-core alignments and joist-floor
//     reinforcement zones: real records, made plainly by
//     prueba_linea_igualacion and its kin (beam alignments and drop panels
//     are real too);
//   - legacy beam-type records (floor/losas/vtipoant.h): plain records made
//     by prueba_vtipo_antiguo;
//   - the test of non-aligned encounters (prueba_no_alineado), below;
//   - the sections of the floor-group file that the slab model writes:
//     small tagged blocks, each opening with two letters that the reader
//     checks (FALSO or NULL on a mismatch):
//       hollow-core section    "HC" uint16 n, n x int32 valor;
//   - a drop panel's waffle panel is kept in its momentos field; a one-way
//     panel owns its moments (momento_m_t *[]) and its joist offsets (a
//     list of double);
//   prueba_planta_vivos() counts the stand-in records alive.
//
// Builder: PruebaPlanta::planta() makes a floor of the current job
// (vdefObra, made by the fixture); pilar(x, y) adds a column record;
// apoyo(tipo, x, y) a beam support; viga(tipo, ancho, {ends}) a beam whose
// pieces join consecutive ends (an end is a support, shared by the pieces
// that meet there, or a column, which gives each piece end a support of
// its own); panyo(tipo, {piece, side}...) a panel beside pieces;
// desplaza(trv, extremo, x, y) makes the end of a piece a displaced
// support of the support it had; pantalla({columns}, {beams}) a shear
// wall of one-way floors of the floor, its first column first.  Pieces with a side still without panel
// are kept in the floor's sinPanyo.
//
// prueba_invariantes_planta(pl) checks every link of a floor and returns
// the broken ones, one a line ("" when all hold): each beam's piece array
// against its count and its pieces against their beam, consecutive pieces
// sharing their support; each piece in the list of the support at each end
// (of the base of a displaced one), once, columns excepted; every listed
// piece live and ending at the support; displaced supports on an
// APO_VIGA_D1 or column base, every APO_VIGA_D1 base of some displaced
// end; references exactly on beam supports; columns of the floor;
// panels owned by the floor, their piece arrays against their counts, each
// listing exactly the pieces that name it; side codes of two different
// panels different; sinPanyo live pieces lacking a panel, once each, with
// every piece that has none; the arrays that never are NULL present.
// Every test of the floor runs it after each operation.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "abacos.h"
#include "alvplapa.h"
#include "alialvpl.h"
#include "aliviga.h"
#include "alivigas.h"
#include "ligu.h"
#include "raf.h"
#include "cosmetic.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "cadena.h"
#include "escplant.h"
#include "obra.h"
#include "obragrup.h"
#include "pantuni.h"
#include "piezas.h"
#include "poligon.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_obra.h"
#include "prueba_grupos_obra.h"
#include "trozovig.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigueta.h"
#include "vtipoant.h"
#include "viga.h"

// A bar (0,0)-(1,0) appended to the panel's hollow-core data and a group of
// that one bar, codigo = valor.
grupo_barras_alveoplaca_t *prueba_grupo_barras(panyo_t *pa, int valor);
// The panel's hollow-core data, made with the defaults when it has none.
alv_panyo_t *prueba_alveoplaca(panyo_t *pa);
// An old beam type of the given code, with a plain section record of d0,
// d1, d2 when conDatos.
vtipo_antiguo_t *prueba_vtipo_antiguo(int8_t tipo, bool conDatos, double d0 = 0, double d1 = 0, double d2 = 0);
// The concrete volumes per square metre (m3/m2) that the stand-in floor-type,
// dome and hollow-core readers answer for every type.
struct prueba_volumenes_t {
    double unidir, caseton, alveoplaca;
};
extern prueba_volumenes_t prueba_volumenes;

// Reinforcement tables of the tests, of one entry each (diameter index,
// spacing or bars a rib, depth range in m); the fixture's job frees them
// with the kind's free (tablosas_libera_losas, _reti, _abacos).
struct prueba_entrada_tabla_t {
    uint8_t ind;
    uint16_t cada;
    double min, max;
};
tabla_armado_t *prueba_tabla_armado(int clase, char tipo, std::initializer_list<prueba_entrada_tabla_t> entradas);

int prueba_planta_vivos(void);
void prueba_libera_lista_trozos_panyo(void);
// A real equalization line (layer 0 at the origin) and reinforcement zone
// (one bar a position at 20 cm, from (0, 0) to (1, 0), no bars laid) for the tests that only carry them along.
linea_igualacion_t *prueba_linea_igualacion(void);
// A hollow-core alignment from (0, 0) to (4, 0) whose first length is
// valor1_m, no groups, as prueba_plnver.h writes it.
alineacion_alveoplaca_t *prueba_alineacion_alveoplaca(double valor1_m = 0.0);
// A hollow-core alignment from o to e on two elements carrying one bar
// (200 bars of the first size from x0 to x1, both lengths `longitud` cm);
// with a group, the group hung on it (the bars' distribution beside it).
alineacion_alveoplaca_t *prueba_alineacion_con_barra(const punto_t &o, const punto_t &e, double x0, double x1,
                                                     uint16_t longitud, grupo_barras_alveoplaca_t *grupo = NULL);
refuerzo_arm_forjado_t *prueba_refuerzo(void);

/* ---------------------------------------------------------------- pieces and panels */

// pa takes the first free side of t (panyo1, else panyo2), facing it on side lado.
inline void prueba_pon_panyo_en_trozo(trozo_viga_t *t, panyo_t *pa, int32_t lado)
{
    if (t->panyo1 == NULL) {
        t->panyo1 = pa;
        t->lados[0] = lado;
    } else {
        t->panyo2 = pa;
        t->lados[1] = lado;
    }
}

/* ---------------------------------------------------------------- the invariant check */

// The stored form of a floor group, as the floor-group file holds it: two
// floors that give the same bytes hold the same data (an undo that puts a
// floor back is checked against the floor's bytes before the change).
inline std::vector<uint8_t> prueba_bytes_planta(planta_uni_t *pl)
{
    std::vector<uint8_t> b;
    FILE *f = tmpfile();
    if (f == nullptr) return b;
    if (epl_graba_planta(pl, f) && fflush(f) == 0) {
        const long n = ftell(f);
        rewind(f);
        if (n > 0) {
            b.resize((size_t)n);
            if (fread(b.data(), 1, b.size(), f) != b.size()) b.clear();
        }
    }
    fclose(f);
    return b;
}

inline std::string prueba_invariantes_planta(const planta_uni_t *pl)
{
    std::ostringstream e;
    if (pl == NULL) return "planta NULL\n";
    if (pl->obra == NULL) e << "obra NULL\n";
    for (const void *p : {(const void *)pl->pilares, (const void *)pl->vigas, (const void *)pl->panyos,
                          (const void *)pl->cargasp, (const void *)pl->cargasl, (const void *)pl->cargass,
                          (const void *)pl->sinPanyo, (const void *)pl->pantallas, (const void *)pl->cosmetica,
                          (const void *)pl->refuerzosArmForjado, (const void *)pl->array_lineas_igualacion,
                          (const void *)pl->array_alineaciones_alveoplacas})
        if (p == NULL) e << "lista o array NULL\n";
    if (pl->vigas == NULL || pl->panyos == NULL || pl->pilares == NULL || pl->sinPanyo == NULL) return e.str();
    if (memchr(pl->textoTramada, 0, 4) == NULL || memchr(pl->refBaseBrochal, 0, 4) == NULL) e << "textos sin fin\n";
    if (pl->baseRotulosAlineaciones != NULL && pl->baseRotulosAlineaciones[0] == '\0') e << "base de rotulos vacia\n";

    std::set<const void *> pilares, panyos, trozos, vigas;
    for (nodo_lista_t *n = l_primero(pl->pilares); n; n = l_siguiente(n, pl->pilares)) pilares.insert(l_dato(n));
    for (nodo_lista_t *n = l_primero(pl->panyos); n; n = l_siguiente(n, pl->panyos)) panyos.insert(l_dato(n));
    int iv = 0;
    std::set<const apoyo_t *> apoyos;
    for (nodo_lista_t *n = l_primero(pl->vigas); n; n = l_siguiente(n, pl->vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        iv++;
        vigas.insert(vi);
        if ((vi->trozos_viga == NULL) != (vi->num_trozos_viga == 0)) e << "viga " << iv << ": array y numero\n";
        for (uint16_t i = 0; vi->trozos_viga != NULL && i < vi->num_trozos_viga; i++) {
            const trozo_viga_t *t = vi->trozos_viga[i];
            if (t == NULL) {
                e << "viga " << iv << ": trozo " << i << " NULL\n";
                continue;
            }
            if (!trozos.insert(t).second) e << "viga " << iv << ": trozo " << i << " repetido\n";
            if (t->viga != vi) e << "viga " << iv << ": trozo " << i << " de otra viga\n";
            if (t->apOrg == NULL || t->apExt == NULL) {
                e << "viga " << iv << ": trozo " << i << " sin apoyo\n";
                continue;
            }
            apoyos.insert(t->apOrg);
            apoyos.insert(t->apExt);
            if (i > 0 && vi->trozos_viga[i - 1] != NULL && vi->trozos_viga[i - 1]->apExt != NULL &&
                !ap_igual_apoyo(vi->trozos_viga[i - 1]->apExt, t->apOrg))
                e << "viga " << iv << ": trozos " << i - 1 << " y " << i << " no comparten apoyo\n";
            for (const apoyo_t *ap : {t->apOrg, t->apExt}) {
                const lista_t *l = ap_trozos(ap);
                if (ap_tipo(ap) == APO_PILAR) {
                    if (l != NULL) e << "viga " << iv << ": apoyo de pilar con lista\n";
                    continue;
                }
                int veces = 0;
                for (nodo_lista_t *m = l != NULL ? l_primero(l) : NULL; m; m = l_siguiente(m, l))
                    if (l_dato(m) == t) veces++;
                if (veces != 1) e << "viga " << iv << ": trozo " << i << " " << veces << " veces en su apoyo\n";
            }
            if (t->panyo1 != NULL && t->panyo2 != NULL && t->panyo1 != t->panyo2 &&
                t->lados[0] != LADO_TRV_NO_ASIGNADO && t->lados[0] == t->lados[1])
                e << "viga " << iv << ": trozo " << i << " con dos panyos del mismo lado\n";
            for (const panyo_t *pa : {t->panyo1, t->panyo2}) {
                if (pa == NULL) continue;
                if (panyos.count(pa) == 0) {
                    e << "viga " << iv << ": trozo " << i << " con panyo ajeno\n";
                    continue;
                }
                bool esta = false;
                for (uint16_t k = 0; k < pa->num_trozos_viga; k++) esta = esta || pa->trozos_viga[k] == t;
                if (!esta) e << "viga " << iv << ": trozo " << i << " no esta en su panyo\n";
            }
        }
    }
    // Supports: the displaced ones and their bases, the lists, the references.
    std::set<const apoyo_t *> bases, bases_d1;
    for (const apoyo_t *ap : apoyos)
        if (ap->tipo == APO_VIGA_D2) {
            const apoyo_t *b = (const apoyo_t *)ap->pilar_o_trozos;
            if (b == NULL || (b->tipo != APO_VIGA_D1 && b->tipo != APO_PILAR)) e << "desplazado con base mala\n";
            else bases.insert(b);
        }
    std::set<const apoyo_t *> todos = apoyos;
    todos.insert(bases.begin(), bases.end());
    for (const apoyo_t *ap : todos) {
        if (ap->tipo < APO_PILAR || ap->tipo > APO_VIGA_D2) {
            e << "apoyo de tipo " << (int)ap->tipo << "\n";
            continue;
        }
        const bool de_viga = ap->tipo == APO_VIGA || ap->tipo == APO_NADA || ap->tipo == APO_VIGA_D1;
        if (de_viga != (ap->referencia != NULL)) e << "referencia en apoyo de tipo " << (int)ap->tipo << "\n";
        if (ap->tipo == APO_PILAR && pilares.count(ap->pilar_o_trozos) == 0) e << "apoyo de pilar ajeno\n";
        if (ap->tipo == APO_VIGA_D1) bases_d1.insert(ap);
        if (de_viga) {
            const lista_t *l = (const lista_t *)ap->pilar_o_trozos;
            std::set<const void *> vistos;
            for (nodo_lista_t *m = l != NULL ? l_primero(l) : NULL; m; m = l_siguiente(m, l)) {
                const trozo_viga_t *t = (const trozo_viga_t *)l_dato(m);
                if (!vistos.insert(t).second) e << "trozo repetido en un apoyo\n";
                if (trozos.count(t) == 0) {
                    e << "trozo muerto en un apoyo\n";
                    continue;
                }
                if (!ap_mismo_apoyo(t->apOrg, ap) && !ap_mismo_apoyo(t->apExt, ap)) e << "trozo ajeno en un apoyo\n";
            }
        }
    }
    for (const apoyo_t *b : bases_d1)
        if (bases.count(b) == 0) e << "APO_VIGA_D1 sin desplazados\n";
    // Panels.
    int ip = 0;
    for (nodo_lista_t *n = l_primero(pl->panyos); n; n = l_siguiente(n, pl->panyos)) {
        const panyo_t *pa = (const panyo_t *)l_dato(n);
        ip++;
        if (pa->planta != pl) e << "panyo " << ip << ": de otra planta\n";
        if ((pa->trozos_viga == NULL) != (pa->num_trozos_viga == 0)) e << "panyo " << ip << ": array y numero\n";
        std::set<const void *> vistos;
        for (uint16_t k = 0; pa->trozos_viga != NULL && k < pa->num_trozos_viga; k++) {
            const trozo_viga_t *t = pa->trozos_viga[k];
            if (!vistos.insert(t).second) e << "panyo " << ip << ": trozo repetido\n";
            if (trozos.count(t) == 0) e << "panyo " << ip << ": trozo muerto\n";
            else if (t->panyo1 != pa && t->panyo2 != pa) e << "panyo " << ip << ": trozo que no lo nombra\n";
        }
    }
    // Pieces without panel.
    std::set<const void *> sin;
    for (nodo_lista_t *n = l_primero(pl->sinPanyo); n; n = l_siguiente(n, pl->sinPanyo)) {
        const trozo_viga_t *t = (const trozo_viga_t *)l_dato(n);
        if (!sin.insert(t).second) e << "sinPanyo: trozo repetido\n";
        if (trozos.count(t) == 0) e << "sinPanyo: trozo muerto\n";
        else if (t->panyo1 != NULL && t->panyo2 != NULL) e << "sinPanyo: trozo con dos panyos\n";
    }
    for (const void *p : trozos) {
        const trozo_viga_t *t = (const trozo_viga_t *)p;
        if (t->panyo1 == NULL && t->panyo2 == NULL && sin.count(t) == 0) e << "trozo sin panyos fuera de sinPanyo\n";
    }
    return e.str();
}

#define INVARIANTES_PLANTA(pl) EXPECT_EQ(prueba_invariantes_planta(pl), "")

/* ---------------------------------------------------------------- the builder */

// An end of a beam being built: a support or a column.
struct prueba_extremo_t {
    apoyo_t *ap = NULL;
    bigpilar_t *bp = NULL;
    prueba_extremo_t(apoyo_t *a) : ap(a) {}
    prueba_extremo_t(bigpilar_t *b) : bp(b) {}
};

/* ---------------------------------------------------------------- column lines of the job */

// A column line "P<n>" of the job o (n = its count + 1) at (x, y), from
// group 0 to group gpf, one piece made by pieza() and one span in every
// floor.  The caller counts it (++o->numPilares) once it is complete.
template <typename Pieza> inline pilar_t *prueba_linea_pilar(obra_t *o, double x, double y, uint16_t gpf, Pieza pieza)
{
    o->pilar = (pilar_t *)mem_realloc(o->pilar, (o->numPilares + 1u) * sizeof(pilar_t));
    pilar_t *p = &o->pilar[o->numPilares];
    memset(p, 0, sizeof *p);
    p->ref = cad_formato("P%u", o->numPilares + 1u);
    p->cimentacion_o_apeo = 'C';
    p->gpi = 0;
    p->gpf = gpf;
    obra_plantas_de_grupos(o, 0, gpf, &p->primeraPlanta, &p->numPlantas);
    p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        p->planta[k].pieza = pieza();
        p->planta[k].tramos.numTramos = 1;
        p->planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    }
    p->punto = prueba_anyade_punto(o->puntos, x, y);
    return p;
}

class PruebaPlanta : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&vdefObra, CIERTO, CIERTO);
        anyade_grupo(1);
        anyade_grupo(3);
    }
    void TearDown() override
    {
        for (planta_uni_t *p : plantas_) pl_borra(p);
        plantas_.clear();
        prueba_libera_lista_trozos_panyo();
        obra_libera(&vdefObra);
        EXPECT_EQ(prueba_planta_vivos(), 0);
        PruebaObra::TearDown();
    }

public:   // the builder, for the tests' own helpers too
    void anyade_grupo(uint16_t n) { prueba_grupo_de_plantas(&vdefObra, n); }
    // A floor of group 1 that the fixture frees with pl_borra.
    planta_uni_t *planta(double canto = 0.30)
    {
        planta_uni_t *p = pl_crea(NULL, NULL, NULL, "G", 1, 0.0, canto, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
        plantas_.push_back(p);
        pl_ = p;
        return p;
    }
    // The floor is freed by the test itself from now on.
    void suelta(planta_uni_t *p)
    {
        for (size_t i = 0; i < plantas_.size(); i++)
            if (plantas_[i] == p) plantas_.erase(plantas_.begin() + (long)i);
    }
    bigpilar_t *pilar(double x, double y)
    {
        // A record of its own: the fixture's job has no column lines to
        // place it from (bp_crea reads them).
        bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
        bp->glpilar = (uint16_t)(l_longitud(pl_->pilares) + 1);
        bp->nplanta = -1;
        bp->centro = punto_t{x, y};
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    }
    // A square column of the job at (x, y), side l, on the floor (its job
    // record made: pilar() makes only the floor's).
    bigpilar_t *pilar_de_obra(double x, double y, double l)
    {
        anyade_grupo(1);
        obra_t *o = &vdefObra;
        prueba_linea_pilar(o, x, y, 3, [l] { return descpiez_crea_hormigon_rectangular(l, l); });
        poligono_t *pg = pg_crea();
        const double h = l / 2;
        pg_anade_vertice(p_crea(x - h, y - h), pg);
        pg_anade_vertice(p_crea(x + h, y - h), pg);
        pg_anade_vertice(p_crea(x + h, y + h), pg);
        pg_anade_vertice(p_crea(x - h, y + h), pg);
        bigpilar_t *bp = bp_crea(pg, ++o->numPilares, 2);
        bp->centro = punto_t{x, y};
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    }
    apoyo_t *apoyo(int8_t tipo, double x, double y) { return ap_crea(tipo, p_crea(x, y), NULL); }
    static datosSeccionViga seccion(tipoViga_t tipo, double ancho, double canto = 0.0)
    {
        datosSeccionViga s;
        vsec_inicia(&s);
        s.tipoViga = tipo;
        s.ancho = ancho;
        s.canto = canto;
        return s;
    }
    // A beam through the given ends, one piece between each two.
    viga_t *viga(tipoViga_t tipo, double ancho, std::initializer_list<prueba_extremo_t> extremos, double canto = 0.0)
    {
        datosSeccionViga s = seccion(tipo, ancho, canto);
        return viga(s, extremos);
    }
    // The section is taken over (its wall data freed once copied).
    viga_t *viga(datosSeccionViga s, std::initializer_list<prueba_extremo_t> extremos)
    {
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        vsec_libera_datos(&s);
        std::vector<prueba_extremo_t> e(extremos);
        const uint16_t n = (uint16_t)(e.size() - 1);
        trozo_viga_t **t = (trozo_viga_t **)mem_malloc(n * sizeof(trozo_viga_t *));
        for (uint16_t i = 0; i < n; i++) {
            t[i] = trv_crea(extremo(e[i]), extremo(e[i + 1]), NULL, 0, NULL, 0, vi);
            ap_anade_trozo(t[i], t[i]->apOrg);
            ap_anade_trozo(t[i], t[i]->apExt);
            l_insertar_cola(t[i], pl_->sinPanyo);
        }
        vi_asigna_trozos_viga(t, n, vi);
        l_insertar_cola(vi, pl_->vigas);
        return vi;
    }
    // A panel beside the given pieces (side LADO_TRV_* on each).
    panyo_t *panyo(int32_t tipo, std::initializer_list<std::pair<trozo_viga_t *, int32_t>> lados, double alto = 0.30)
    {
        lista_t *l = l_crear();
        for (auto &[t, lado] : lados) l_insertar_unico(t, l);
        panyo_t *pa = pa_crea(tipo, 0.0, 0.0, alto, tipo == PANYO_HUECO ? NULL : p_crea(0, 0), 0.0, l, NULL, 0, 0, pl_);
        l_destruir(l);
        for (auto &[t, lado] : lados) {
            prueba_pon_panyo_en_trozo(t, pa, lado);
            if (t->panyo1 != NULL && t->panyo2 != NULL) {
                nodo_lista_t *m = l_buscar(l_condicion_igual, t, pl_->sinPanyo);
                if (m != NULL) l_extraer(m, pl_->sinPanyo);
            }
        }
        l_insertar_cola(pa, pl_->panyos);
        return pa;
    }
    // A panel of the given kind, beside no piece, whose outer contour is the
    // square (x0, y0)-(x1, y1).
    panyo_t *panyo_cuadrado(int32_t tipo, double x0, double y0, double x1, double y1)
    {
        panyo_t *pa = panyo(tipo, {});
        lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        recs[0] = l_crear();
        for (auto [x, y] : {std::pair{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}) l_insertar_cola(p_crea(x, y), recs[0]);
        pa_asigna_recs(recs, 1, pa, FALSO);
        return pa;
    }
    // A row of n square panels of 5 m between 0.30 m beams, x from 0, of the
    // kinds given (one-way where none is), 0.30 m deep; the first side beam
    // canto_primera deep (the floor's depth when 0).  Their contours built.
    std::vector<panyo_t *> fila_de_panyos(int n, std::vector<int32_t> tipos = {}, double canto_primera = 0.0)
    {
        tipos.resize((size_t)n, PANYO_UNIDIR);
        std::vector<apoyo_t *> abajo, arriba;
        for (int i = 0; i <= n; i++) {
            abajo.push_back(apoyo(APO_VIGA, 5.0 * i, 0));
            arriba.push_back(apoyo(APO_VIGA, 5.0 * i, 5));
        }
        std::vector<viga_t *> inf, sup, lado;
        for (int i = 0; i < n; i++) {
            inf.push_back(viga(VPLANA, 0.3, {abajo[(size_t)i], abajo[(size_t)i + 1]}));
            sup.push_back(viga(VPLANA, 0.3, {arriba[(size_t)i + 1], arriba[(size_t)i]}));
        }
        for (int i = 0; i <= n; i++)
            lado.push_back(viga(VPLANA, 0.3, {abajo[(size_t)i], arriba[(size_t)i]}, i == 0 ? canto_primera : 0.0));
        std::vector<panyo_t *> r;
        for (int i = 0; i < n; i++) {
            const size_t k = (size_t)i;
            panyo_t *pa = panyo(tipos[k], {{inf[k]->trozos_viga[0], LADO_TRV_DER},
                                           {lado[k + 1]->trozos_viga[0], LADO_TRV_DER},
                                           {sup[k]->trozos_viga[0], LADO_TRV_DER},
                                           {lado[k]->trozos_viga[0], LADO_TRV_IZQ}});
            pa->alto = 30;
            r.push_back(pa);
        }
        for (panyo_t *pa : r) EXPECT_TRUE(pa_rehace_recs(pa, pl_));
        return r;
    }
    // The end (0 origin, 1 end) of trv becomes a displaced support at (x, y)
    // of the support it had.
    static apoyo_t *desplaza(trozo_viga_t *trv, int extremo, double x, double y)
    {
        apoyo_t *base = extremo == 0 ? trv->apOrg : trv->apExt;
        apoyo_t *d = ap_crea(APO_VIGA_D2, p_crea(x, y), base);
        if (base->tipo != APO_PILAR) ap_asigna_tipo(APO_VIGA_D1, base);
        if (extremo == 0) trv->apOrg = d;
        else trv->apExt = d;
        return d;
    }
    // A shear wall of one-way floors of the floor (freed with it).
    pantalla_uni_t *pantalla(std::initializer_list<bigpilar_t *> pilares, std::initializer_list<viga_t *> vigas)
    {
        pantalla_uni_t *p = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        p->npilares = (int16_t)pilares.size();
        p->pilares = (bigpilar_t **)mem_calloc(pilares.size(), sizeof(bigpilar_t *));
        int16_t k = 0;
        for (bigpilar_t *bp : pilares) p->pilares[k++] = bp;
        p->nvigas = (int16_t)vigas.size();
        p->vigas = (viga_t **)mem_calloc(vigas.size(), sizeof(viga_t *));
        int16_t i = 0;
        for (viga_t *vi : vigas) p->vigas[i++] = vi;
        l_insertar_cola(p, pl_->pantallas);
        return p;
    }
    planta_uni_t *pl_ = NULL;

private:
    apoyo_t *extremo(const prueba_extremo_t &e)
    {
        if (e.ap != NULL) return e.ap;
        return ap_crea(APO_PILAR, p_crea(e.bp->centro.x, e.bp->centro.y), e.bp);
    }
    std::vector<planta_uni_t *> plantas_;
};
