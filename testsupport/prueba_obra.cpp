// prueba_obra.cpp - fakes of the subsystems the job record holds.
#include "prueba_obra.h"

#include <cstring>
#include <map>
#include <string>

#include "prueba_grupos_cmb.h"

#include <cstdio>
#include <map>
#include <vector>

#include "cpant.h"
#include "geoobra.h"
#include "obracond.h"
#include "obragrup.h"
#include "velkfile.h"
#include "velkspy.h"
#include "velkstr.h"


// Shared by every test in the process and not reset between them: a record left alive by one test
// also breaks the zero count that PruebaObra::TearDown expects in the tests after it.
static int s_vivos = 0;

int prueba_obra_vivos(void) { return s_vivos; }
void prueba_obra_nace(void) { s_vivos++; }
void prueba_obra_muere(void) { s_vivos--; }

// --- combination groups: real group files on the test's drive ---
static std::map<std::string, std::map<int, int>> s_grupos_cmb;
void prueba_grupos_cmb_reinicia(void) { s_grupos_cmb.clear(); }
// Rewrites the whole file of clave on each call from the counts kept in s_grupos_cmb, which is how
// the groups of other uses stay. n replaces the earlier count of tipo, it does not add to it. tipo
// is a bit position in a 16-bit mask, so it must lie between 0 and 15.
void prueba_grupos_cmb(int tipo, int n, const char *clave)
{
    std::map<int, int> &usos = s_grupos_cmb[clave];
    usos[tipo] = n;
    int hipotesis = 0;
    // Adds up the hypothesis counts in the key, with letters going on from 9: "11000000" gives 2
    // and "1A" gives 11.
    for (const char *c = clave; *c != '\0'; c++) hipotesis += *c >= 'A' ? *c - 'A' + 10 : *c - '0';
    std::vector<Grupo> grupos;
    static std::vector<std::string> nombres;
    nombres.clear();
    // All names are pushed before the second loop takes their c_str(), because a push that made
    // the vector grow would invalidate those pointers.
    nombres.reserve(64);
    for (const auto &u : usos)
        for (int i = 0; i < u.second; i++) nombres.push_back("Uso " + std::to_string(u.first) + " grupo " + std::to_string(i + 1));
    // Runs on across uses; both loops walk the map in the same order, so name k belongs to group
    // k.
    size_t k = 0;
    for (const auto &u : usos)
        for (int i = 0; i < u.second; i++) {
            Grupo g;
            g.nombre = nombres[k++].c_str();
            // One mask per code, with just the bit of this use set: use 3 gives 8.
            g.usos.assign(MCA_NUMNORMAS, (uint16_t)(1u << u.first));
            g.combs.push_back(Comb{"Combinacion", std::vector<std::pair<int16_t, int16_t>>((size_t)hipotesis, {1000, 1000})});
            grupos.push_back(g);
        }
    escribe_cmb(clave, fichero_grupos(MCA_NUMNORMAS, grupos));
}

template <typename T> static T *nuevo(void)
{
    s_vivos++;
    return (T *)mem_calloc(1, sizeof(T));
}

template <typename T> static void libera(T *p)
{
    if (p == NULL) return;
    s_vivos--;
    mem_free(p);
}

// --- slab reinforcement options: the real file, its writes counted ---
static int s_grabaciones_losas = 0;
static void cuenta_grabacion(const char *, const char *destino)
{
    if (destino != NULL && strstr(destino, "OPCLOSAS") != NULL) s_grabaciones_losas++;
}
void prueba_opciones_losas(int32_t norma, double longitud_maxima)
{
    // Set before the save below and left in place until TearDown clears it. The count is never
    // reset, so a test compares it before and after.
    fich_pon_gancho_sustitucion(cuenta_grabacion);
    tablaArm_t t;
    // Filled first so that the save changes only the longest bar.
    tabarmlo_inicializa(&t, norma);
    t.longitud_maxima = longitud_maxima;
    tabarmlo_graba_opciones(&t, norma);
}
tablaArm_t prueba_opciones_losas_guardadas(int32_t norma)
{
    tablaArm_t t;
    tabarmlo_inicializa(&t, norma);
    return t;
}
int prueba_grabaciones_opciones_losas(void) { return s_grabaciones_losas; }

// --- walls subsystem ---

void prueba_geo_pantalla(geo_t *geo, const double (*xy)[2], uint16_t puntos, const uint16_t (*tramos)[2],
                         uint16_t numTramos, uint16_t izq, uint16_t der, void *pantalla)
{
    // Sets up the record from scratch, so the caller may pass an uninitialised geo_t.
    cota_inic_geo(geo, TG_PANTALLA, NULL, NULL, &cpant_ganchos_anchos, NULL, NULL, NULL);
    geo->pfunc = &cpant_ganchos_pantalla;   // the type takes the caller's wall data
    geo->pdatos = pantalla;
    const cota_ref_t nulo = cota_punto_nulo();
    // Points enter an empty base set in the order of xy, so the indexes in tramos are also
    // positions in xy.
    for (uint16_t i = 0; i < puntos; i++) cota_anyade_coord(&nulo, xy[i][0], &nulo, xy[i][1], NULL, NULL, &geo->PunBase, 0);
    // The widths of each leg are sized by this count, so pantalla must have its numPlantas set
    // before the call; prueba_invariantes_obra reports a mismatch.
    uint16_t n = pantalla != NULL ? ((pantalla_t *)pantalla)->numPlantas : 0;
    for (uint16_t s = 0; s < numTramos; s++)
        cota_anyade_seg(cota_ref(tramos[s][0], CIERTO), cota_ref(tramos[s][1], CIERTO), cpant_crea_anchos(n, izq, der),
                        CIERTO, NULL, &geo->SegBase);
}

void prueba_pantalla_recta(obra_t *obra, const char *nombre, double x1, double x2, double y, uint16_t gpi,
                           uint16_t gpf)
{
    void *d = NULL;
    cpant_crea_pantalla(&d, obra);
    pantalla_t *pt = (pantalla_t *)d;
    pt->gpi = gpi;
    pt->gpf = gpf;
    cad_libera(pt->nombre);
    pt->nombre = cad_duplica(nombre);
    // Must come before prueba_geo_pantalla, which reads numPlantas.
    obra_plantas_de_grupos(obra, gpi, gpf, &pt->primeraPlanta, &pt->numPlantas);
    const double xy[2][2] = {{x1, y}, {x2, y}};
    const uint16_t tramos[1][2] = {{0, 1}};
    geo_t g;
    // 150 on each side makes 300, the 0.30 thickness in thousandths.
    prueba_geo_pantalla(&g, xy, 2, tramos, 1, 150, 150, pt);
    // The current count is the index one past the last type: with 2 types present, the new one
    // goes in at 2.
    const uint16_t tipo = obra->pantallas->numGeoTipo;
    geo_pon_tipo(obra->pantallas, tipo, &g, obra);
    geoUsada_t u;
    obra_pantusada_defecto(obra, &u);
    u.geoTipo = tipo;
    obra_inserta_pantusada(obra, &u, prueba_anyade_punto(obra->puntos, 0, 0));
    obra_libera_geousada(obra, &u);
}

// --- column-entry mode ---
// The mode's services to the job, recorded (registered by PruebaObra).
int prueba_descalculos = 0;
static void registra_descalculo(obra_t *) { prueba_descalculos++; }
static void registra_cota_superior(obra_t *) { prueba_cotas_superiores++; }
void prueba_registra_servicios_entpil(void)
{
    entpil_servicios_t s = {};
    s.dgcalc_borra_calculo = registra_descalculo;
    s.dobr_guarda_altura_total = registra_cota_superior;
    entpil_registra_servicios(&s);
}

// --- points and segments built through the real model ---
uint16_t prueba_anyade_segmento(geo_t *p, uint16_t asoc, cota_ref_t origen, cota_ref_t extremo)
{
    // USHRT_MAX selects the base set. Only base segments get a membership array, here with no
    // association marked, as prueba_invariantes_geo requires.
    const BOOL de_base = asoc == USHRT_MAX ? CIERTO : FALSO;
    return cota_anyade_seg(origen, extremo, NULL, de_base, de_base ? cota_crea_asoc(FALSO, p->numAsoc) : NULL,
                           cota_segs_geo(de_base, asoc, p));
}
// An index out of range or a point without marks gives false, so callers need not check first.
bool prueba_punto_asociado(geo_t *p, uint16_t punto, uint16_t asoc)
{
    return punto < p->PunBase.numero && asoc < p->numAsoc && p->PunBase.lista[punto].asoc != NULL &&
           p->PunBase.lista[punto].asoc[asoc] != 0;
}

// --- the records of other subsystems in the main job file ---
// Each fake's stored form begins with its own u16 version where the real
// one's does (from the job file version the real one takes it), then the
// fake's fields; an older job file gives the same fields without it.
#include "arrayfich.h"
#include "empujter.h"
#include "entpil.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"

// Raised by registra_cota_superior and not reset by the fixture, so a test should compare against
// its starting value.
int prueba_cotas_superiores = 0;

