// prueba_obra.h - the job record in tests: the fakes of the subsystems the
// job record holds but does not own, and the check of its invariants.
//
// The seismic record, the calculation data, the combination library, the
// additional load cases, the base-plate configuration, the profile series,
// the column pieces with their steel members (prueba_miembro.h builds
// them) and the masonry-wall options are the real ones (velk_actions, velk_steel,
// velk_columnentry_muros, which the job links).
//
// Fakes (prueba_obra.cpp, library velk_prueba_obra; link it in place of the
// real subsystems, which the job library never stands in for):
//   - point set (annotation/cotas.h): the real one of velk_annotation for
//     what that library has (lifecycle, associations and levels,
//     coordinates, segment sets, the stored block);
//   - (the reinforcement tables and the slab options are the real ones,
//     read from the build's installed files on the test's drive;
//     prueba_opciones_losas stores a longest bar in the real options file
//     and from then on counts the writes of that file);
//   - builders over the real dimension geometry (cotas.h):
//     prueba_anyade_punto (an absolute point, or a line carrying its one
//     coordinate), prueba_anyade_segmento, prueba_punto_asociado;
//     prueba_geo_pantalla builds a shear-wall type;
//   - (base-plate data and results are the steel library's real records,
//     prueba_pilar.h makes the default ones);
//   - wall reinforcement: plain blocks;
//   - the default column reference "P1".
//   prueba_obra_vivos() counts the fake records alive, so that a test can
//   see a freed job hold none.
//
// prueba_invariantes_obra(obra) checks every invariant of the job record
// and returns the broken ones, one a line ("" when all hold); tests run it
// after each operation on a job.
//
// PruebaObra is the fixture of the job tests: a drive holding the build's
// installed materials files, Spanish catalogs, an empty materials record at
// both ends, and no fake record left alive at the end.
#pragma once

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "acerolam.h"
#include "datmater.h"
#include "entpil.h"
#include "geoobra.h"
#include "muros.h"
#include "prueba_informes.h"
#include "tablas.h"
#include "tabarmlo.h"
#include "tabrec.h"
#include "velkfile.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velkconf.h"

#include "acciones.h"
#include "combinac.h"
#include "configpl.h"
#include "cotas.h"
#include "datsismo.h"
#include "empujter.h"
#include "opmurfab.h"
#include "obra.h"
#include "piezas.h"
#include "placas.h"

// The stored slab options of code norma take a longest bar of
// longitud_maxima; the options as last stored; writes since the start.
void prueba_opciones_losas(int32_t norma, double longitud_maxima);
tablaArm_t prueba_opciones_losas_guardadas(int32_t norma);
int prueba_grabaciones_opciones_losas(void);
// The combination library of the test's drive holds n groups of use tipo
// (under every code) in the group file of the hypothesis counts clave (the
// new job's by default); the groups of the other uses stay.  The file is
// read when the job next opens its library.
void prueba_grupos_cmb(int tipo, int n, const char *clave = "11000000");
void prueba_grupos_cmb_reinicia(void);
// A group chosen for every one of the five combination types.
inline void prueba_todos_los_grupos(datosCalc_t *d)
{
    d->grupoCmbDesplazam = d->grupoCmbHormigon = d->grupoCmbAceroCon = d->grupoCmbAceroLam = d->grupoCmbCimentacT = 1;
}
inline uint16_t prueba_anyade_punto(geo_t *p, double x, double y, int32_t tipo = 0, char direccion = 'H')
{
    const cota_ref_t nulo = cota_punto_nulo();
    BOOL *asoc = cota_crea_asoc(FALSO, p->numAsoc);
    if (tipo == COTA_HORVER)
        return cota_anyade_horver(nulo, direccion == 'H' ? y : x, direccion, NULL, asoc, &p->PunBase, p->numAsoc);
    return cota_anyade_coord(&nulo, x, &nulo, y, NULL, asoc, &p->PunBase, p->numAsoc);
}
// A segment of association asoc (USHRT_MAX: the base) between two references.
uint16_t prueba_anyade_segmento(geo_t *p, uint16_t asoc, cota_ref_t origen, cota_ref_t extremo);
bool prueba_punto_asociado(geo_t *p, uint16_t punto, uint16_t asoc);
// A shear-wall type of the given points and legs (base point indexes),
// each leg with widths izq / der on every floor of pantalla (a pantalla_t
// the geometry takes).
void prueba_geo_pantalla(geo_t *geo, const double (*xy)[2], uint16_t puntos, const uint16_t (*tramos)[2],
                         uint16_t numTramos, uint16_t izq, uint16_t der, void *pantalla);
// A used shear wall of obra named nombre, straight from (x1, y) to (x2, y),
// 0.30 thick, on groups gpi to gpf (a new type of one span), at a new point
// at the origin.  The floor model's count of walls is the caller's to update.
void prueba_pantalla_recta(obra_t *obra, const char *nombre, double x1, double x2, double y, uint16_t gpi,
                           uint16_t gpf);

// Real group and floor seismic records marked with a value of their own
// (the behaviour factor, the x coefficient), so that a copy shows.
inline datsismo_grupo_t *prueba_sismo_grupo(double valor)
{
    datsismo_grupo_t g{};
    g.coef_comportamiento = valor;
    return datsismo_duplica_grupo(&g);
}
inline datsismo_planta_t *prueba_sismo_planta(double valor)
{
    datsismo_planta_t p{};
    p.coef_x = valor;
    return datsismo_duplica_planta(&p);
}

// A real earth-pressure law of one situation in load case 0 whose levels
// run from abajo (the rock) to arriba (the fill).
inline empuje_terreno_t *prueba_ley_empuje(double abajo, double arriba)
{
    empuje_terreno_t *e = (empuje_terreno_t *)mem_calloc(1, sizeof(empuje_terreno_t));
    e->nombre = cad_duplica("Ley");
    e->situacion1 = empter_crea_situacion(1);
    e->situacion1->conRoca = e->situacion1->conRelleno = CIERTO;
    e->situacion1->cotaRoca = abajo;
    e->situacion1->cotaRelleno = arriba;
    return e;
}

// Fake records alive now; a fake record made or freed elsewhere.
int prueba_obra_vivos(void);
void prueba_obra_nace(void);
void prueba_obra_muere(void);
datancl_t *prueba_placa(void);   // real default plate data (prueba_pilar.h)

// The invariants of a dimension geometry: lists present exactly when they
// hold something, the links inside the record, membership arrays exactly on
// base elements while there are sets, references to points the set sees
// (the origin only where allowed, base flags inside the base set), no
// aligned point or segment with equal ends, no reference cycle.
inline void prueba_invariantes_geo(const geo_t *g, std::ostringstream &e)
{
    auto ref_bien = [&](cota_ref_t r, const cota_puntos_t *s, bool nula) {
        if (r.ind == USHRT_MAX) return nula && r.base;
        if (s->PunBase == NULL) return r.base && r.ind < s->numero;
        return r.ind < (r.base ? s->PunBase->numero : s->numero);
    };
    auto set = [&](const cota_puntos_t *s, const cota_segs_t *sg, const char *que) {
        const bool base = s->PunBase == NULL;
        if ((s->numero == 0) != (s->lista == NULL)) e << que << ": lista de puntos\n";
        if ((sg->numero == 0) != (sg->lista == NULL)) e << que << ": lista de segmentos\n";
        if (sg->puntos != s) e << que << ": enlace de los segmentos\n";
        for (uint16_t i = 0; i < s->numero; i++) {
            const cota_punto_t &q = s->lista[i];
            if ((q.asoc != NULL) != (base && g->numAsoc > 0)) e << que << ": marcas del punto " << i << "\n";
            bool bien = true;
            switch (q.tipo) {
            case COTA_COORD: bien = ref_bien(q.coord.puntox, s, true) && ref_bien(q.coord.puntoy, s, true); break;
            case COTA_ALIN:
                bien = ref_bien(q.alin.punto1, s, false) && ref_bien(q.alin.punto2, s, false) &&
                       !cota_mismo_punto(q.alin.punto1, q.alin.punto2);
                break;
            case COTA_HORVER: bien = ref_bien(q.horver.punto, s, true) && (q.horver.HoV == 'H' || q.horver.HoV == 'V'); break;
            default: bien = false; break;
            }
            if (!bien) e << que << ": referencias del punto " << i << "\n";
        }
        for (uint16_t i = 0; i < sg->numero; i++) {
            const cota_seg_t &q = sg->lista[i];
            if ((q.asoc != NULL) != (base && g->numAsoc > 0)) e << que << ": marcas del segmento " << i << "\n";
            if (!ref_bien(q.origen, s, false) || !ref_bien(q.extremo, s, false) || cota_mismo_punto(q.origen, q.extremo))
                e << que << ": extremos del segmento " << i << "\n";
        }
        if (!cota_refs_sin_ciclo(s)) e << que << ": referencias en ciclo\n";
    };
    if (g->PunBase.PunBase != NULL || g->PunBase.primerNivel != USHRT_MAX || g->PunBase.ultimoNivel != USHRT_MAX)
        e << "geometria: conjunto base\n";
    if ((g->numAsoc == 0) != (g->PunAsoc == NULL) || (g->numAsoc == 0) != (g->SegAsoc == NULL))
        e << "geometria: conjuntos asociados\n";
    if ((g->numNiveles == 0) != (g->z == NULL)) e << "geometria: niveles\n";
    set(&g->PunBase, &g->SegBase, "base");
    uint32_t nivel = 0;
    for (uint16_t a = 0; a < g->numAsoc && g->PunAsoc != NULL && g->SegAsoc != NULL; a++) {
        const cota_puntos_t *s = &g->PunAsoc[a];
        if (s->PunBase != &g->PunBase) e << "conjunto " << a << ": enlace a la base\n";
        if (s->primerNivel != nivel || s->ultimoNivel < s->primerNivel) e << "conjunto " << a << ": niveles\n";
        nivel = (uint32_t)s->ultimoNivel + 1;
        const std::string que = "conjunto " + std::to_string(a);
        set(s, &g->SegAsoc[a], que.c_str());
    }
    if (g->numAsoc > 0 && nivel != g->numNiveles) e << "geometria: suma de niveles\n";
}

inline std::string prueba_invariantes_obra(const obra_t *o)
{
    std::ostringstream e;
    const bool est = o->con_estructura != 0;
    if (!o->con_estructura && !o->con_conductos) e << "sin estructura ni conductos\n";
    if ((o->datosCalc != NULL) != est) e << "datosCalc\n";
    if ((o->datosPlanosEstr != NULL) != est) e << "datosPlanosEstr\n";
    if ((o->desplRotulosCim != NULL) != est) e << "desplRotulosCim\n";
    if (o->nombre != NULL && o->titulo_1 == NULL) e << "obra con nombre sin titulo_1\n";
    const bool calc = o->calculada != 0, res = o->con_resultados != 0;
    if ((o->calcCim != NULL) != calc) e << "calcCim\n";
    if ((o->grupo != NULL) != (o->numGrupos != 0)) e << "grupo[] y numGrupos\n";
    if ((o->planta != NULL) != (o->numPlantas != 0)) e << "planta[] y numPlantas\n";
    if ((o->pilar != NULL) != (o->numPilares != 0)) e << "pilar[] y numPilares\n";
    if ((o->conductoVert != NULL) != (o->numConductosVert != 0)) e << "conductoVert[]\n";
    if ((o->contorno != NULL) != (o->numContornos != 0)) e << "contorno[]\n";
    if ((o->lineaRepl != NULL) != (o->numLineasRepl != 0)) e << "lineaRepl[]\n";
    if (o->muros == NULL || o->empujes_terreno == NULL) e << "muros o empujes_terreno\n";
    if (o->sismo == NULL || o->asigCCE == NULL || o->puntos == NULL || o->pantallas == NULL) e << "registros fijos\n";
    unsigned suma = 0;
    for (uint16_t g = 0; g < o->numGrupos; g++) {
        const grupo_t *gr = &o->grupo[g];
        if (gr->numPlantas < 1) e << "grupo " << g + 1 << " sin plantas\n";
        if ((gr->calc != NULL) != calc) e << "calc del grupo " << g + 1 << "\n";
        if (gr->numPlantas == 1 && gr->nombreGrupo != NULL) e << "nombre del grupo de una planta " << g + 1 << "\n";
        suma += gr->numPlantas;
    }
    if (suma != o->numPlantas) e << "suma de plantas de los grupos " << suma << " != " << o->numPlantas << "\n";
    const geo_t *p = o->puntos;
    if (p != NULL) {
        prueba_invariantes_geo(p, e);
        for (uint16_t t = 0; o->pantallas != NULL && t < o->pantallas->numGeoTipo; t++) {
            const geo_t *w = &o->pantallas->geoTipo[t];
            if (w->numAsoc != 0) e << "tipo de pantalla " << t << " con conjuntos\n";
            prueba_invariantes_geo(w, e);
        }
        if (p->numAsoc != o->numGrupos + 1) e << "asociaciones " << p->numAsoc << "\n";
        if (p->numNiveles != o->numPlantas + 1) e << "niveles " << p->numNiveles << "\n";
        if (p->numAsoc >= 1 && (p->PunAsoc[0].primerNivel != 0 || p->PunAsoc[0].ultimoNivel != 0))
            e << "asociacion 0\n";
        for (uint16_t a = 1; a < p->numAsoc && a <= o->numGrupos; a++) {
            const cota_puntos_t &x = p->PunAsoc[a];
            if (x.primerNivel != p->PunAsoc[a - 1].ultimoNivel + 1 ||
                x.ultimoNivel - x.primerNivel + 1 != o->grupo[a - 1].numPlantas)
                e << "asociacion " << a << "\n";
        }
        if (p->numNiveles == o->numPlantas + 1) {
            double c = o->cotaCim;
            for (uint16_t n = 0; n <= o->numPlantas; n++) {
                if (n > 0) c += o->planta[n - 1].altura;
                if (std::fabs(p->z[n] - c) > 1e-9) e << "nivel " << n << "\n";
            }
        }
    }
    // Elements that rise through the building.
    auto rango = [&](const char *que, unsigned i, uint16_t gpi, uint16_t gpf, uint16_t primera, uint16_t num) {
        if (!(gpi < gpf && gpf <= o->numGrupos)) {
            e << que << " " << i << ": grupos " << gpi << "-" << gpf << "\n";
            return;
        }
        unsigned pr = 0, n = 0;
        for (uint16_t g = 1; g <= gpi; g++) pr += o->grupo[g - 1].numPlantas;
        for (uint16_t g = gpi + 1; g <= gpf; g++) n += o->grupo[g - 1].numPlantas;
        if (pr != primera || n != num) e << que << " " << i << ": plantas\n";
        if ((gpi != 0 && o->grupo[gpi - 1].numPlantas != 1) || o->grupo[gpf - 1].numPlantas != 1)
            e << que << " " << i << ": grupos extremos de mas de una planta\n";
    };
    for (uint16_t i = 0; i < o->numPilares; i++) {
        const pilar_t *c = &o->pilar[i];
        rango("pilar", i, c->gpi, c->gpf, c->primeraPlanta, c->numPlantas);
        if ((c->calc != NULL) != calc || (c->result != NULL) != res) e << "pilar " << i << ": calc o result\n";
        for (uint16_t k = 0; c->planta != NULL && k < c->numPlantas; k++)
            if ((c->planta[k].calc != NULL) != calc || (c->planta[k].result != NULL) != res ||
                c->planta[k].tramos.numTramos < 1)
                e << "pilar " << i << " planta " << k << "\n";
    }
    for (uint16_t i = 0; i < o->numConductosVert; i++) {
        const conductoVert_t *c = &o->conductoVert[i];
        rango("conducto", i, c->gpi, c->gpf, c->primeraPlanta, c->numPlantas);
        if ((c->planta != NULL) != (c->numPlantas != 0)) e << "conducto " << i << ": planta[]\n";
    }
    // Bar series and beam series.
    if (o->datosRes.numSeries < 1 || o->datosRes.serie == NULL) e << "numSeries\n";
    for (const lista_series_vigas_t *l : {&o->datosRes.VigasNormales, &o->datosRes.VigasCimentacion})
        if (l->numSeries < 1 || l->serie == NULL) e << "series de vigas\n";
    // Shear-wall types and used walls.
    const geoObra_t *go = o->pantallas;
    if (go != NULL) {
        if ((go->geoTipo != NULL) != (go->numGeoTipo != 0) || (go->geoUsada != NULL) != (go->numGeoUsadas != 0))
            e << "pantallas: arrays\n";
        for (uint16_t t = 0; t < go->numGeoTipo; t++) {
            const geo_t *g = &go->geoTipo[t];
            const pantalla_t *pt = (const pantalla_t *)g->pdatos;
            if (g->SegBase.puntos != &g->PunBase) e << "tipo " << t << ": sin reenlazar\n";
            if (pt == NULL) {
                e << "tipo " << t << ": sin datos\n";
                continue;
            }
            rango("tipo de pantalla", t, pt->gpi, pt->gpf, pt->primeraPlanta, pt->numPlantas);
            for (uint16_t k = 0; k < g->SegBase.numero; k++) {
                const anchos_t *a = (const anchos_t *)g->SegBase.lista[k].datos;
                if (a != NULL && a->numPlantas != pt->numPlantas) e << "tipo " << t << " tramo " << k << ": anchos\n";
            }
        }
        for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
            const pantUsada_t *u = &go->geoUsada[i].pantUsada;
            if (go->geoUsada[i].geoTipo >= go->numGeoTipo) e << "pantalla " << i << ": tipo\n";
            if ((u->calc != NULL) != calc || (u->result != NULL) != res) e << "pantalla " << i << ": calc o result\n";
        }
    }
    // Every element on a point is marked on exactly the groups it spans.
    if (p != NULL) {
        geo_t *pp = const_cast<geo_t *>(p);
        auto marcas = [&](const char *que, unsigned i, uint16_t punto, uint16_t gpi, uint16_t gpf) {
            if (punto == USHRT_MAX) return;
            if (punto >= p->PunBase.numero) {
                e << que << " " << i << ": punto " << punto << "\n";
                return;
            }
            for (uint16_t a = 0; a < p->numAsoc; a++)
                if (prueba_punto_asociado(pp, punto, a) != (a >= gpi && a <= gpf))
                    e << que << " " << i << ": asociacion " << a << " del punto\n";
        };
        for (uint16_t i = 0; i < o->numPilares; i++)
            marcas("pilar", i, o->pilar[i].punto, o->pilar[i].gpi, o->pilar[i].gpf);
        for (uint16_t i = 0; i < o->numConductosVert; i++)
            marcas("conducto", i, o->conductoVert[i].punto, o->conductoVert[i].gpi, o->conductoVert[i].gpf);
        for (uint16_t i = 0; go != NULL && i < go->numGeoUsadas; i++) {
            uint16_t t = go->geoUsada[i].geoTipo;
            const pantalla_t *pt = t < go->numGeoTipo ? (const pantalla_t *)go->geoTipo[t].pdatos : NULL;
            if (pt != NULL) marcas("pantalla", i, go->geoUsada[i].pantUsada.punto, pt->gpi, pt->gpf);
        }
        for (uint16_t i = 0; i < o->numContornos; i++)
            for (uint16_t v = 0; v < o->contorno[i].numVertices; v++)
                if (o->contorno[i].punto[v] >= p->PunBase.numero) e << "contorno " << i << ": punto\n";
        for (uint16_t i = 0; i < o->numLineasRepl; i++)
            if (o->lineaRepl[i].punto >= p->PunBase.numero) e << "linea " << i << ": punto\n";
    }
    return e.str();
}

// The column-entry mode's services to the job as PruebaObra registers them:
// the drop of the calculated state and the remembered top level counted
// (prueba_descalculos, prueba_cotas_superiores), no plan output.
extern int prueba_descalculos;
void prueba_registra_servicios_entpil(void);

// The fixture of the job tests.
class PruebaObra : public PruebaRegistro {
protected:
    explicit PruebaObra(std::string fuente = "") : PruebaRegistro(std::move(fuente)) {}
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec;
        std::filesystem::path org = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG";
        std::filesystem::path dst = unidad.en("usr/VELK/CONFIG");
        std::filesystem::create_directories(dst, ec);
        std::filesystem::copy(org, dst, std::filesystem::copy_options::recursive |
                                            std::filesystem::copy_options::overwrite_existing, ec);
        conf_lee_internacional(NULL);
        internacional_ = Internacional;
        Internacional.idioma = 1;
        dmater_libera();
        prueba_grupos_cmb_reinicia();
        prueba_registra_servicios_entpil();
    }
    void TearDown() override
    {
        dmater_libera();
        Internacional = internacional_;
        fich_pon_gancho_sustitucion(NULL);
        cmb_Cierra();
        EXPECT_EQ(prueba_obra_vivos(), 0);
        entpil_registra_servicios(NULL);
        PruebaRegistro::TearDown();
    }

private:
    internacional_t internacional_{};
};

// The calls that remember the top level (prueba_obra.cpp).
extern int prueba_cotas_superiores;
