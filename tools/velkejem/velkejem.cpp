// velkejem.cpp - writes the example job of the suite: a four-storey
// reinforced-concrete building, with the suite's own job and floor-group
// writers, so that the job always follows the stored forms as they change.
//
//     velkejem JOB
//
// JOB is the main job file as the suite names it (the build writes
// \USR\VELK\Q8W\DATOS\EJEMPLO.Q8E); the drive is the one VELK_RAIZ names;
// the folders are made when missing.  Exit code 0 when every file was written, 1 otherwise, 2 for
// a wrong command line, 4 for a failed check.  The build runs it into the
// build's drive.
//
// It starts the environment as the floor program does (its headless main
// window, the drawing zone and its scales, the floor's load services),
// since the drop-panel generator searches within pixels of the screen; the
// group is fitted on the screen as the program shows a group it opens.
// Each group is then read back as the program's group choice opens it
// (its shear walls made from the job's), and written again as read when
// the reading changed it; the previous version that a floor saved by its
// own reading (the foundation, holding only the wall's screen) keeps
// beside it is removed, and so is the job file's backup (EJEMPLO.Q8$) that
// writing over the job of an earlier build leaves: the job has no earlier
// version.
//
// The building (plan, metres; columns P1..P12 on a 5.5 x 5 grid):
//
//   y=15  P10 ------ P11 ------ P12      groups:
//          |  c(0,2)  |  c(1,2)  |         0  foundation
//   y=10  P7 ------- P8 ------- P9         1  ground floor (1 floor)
//          |  c(0,1)  |  c(1,1)  |         2  typical floor (2 floors)
//   y=5   P4 ------- P5 ------- P6         3  roof (1 floor)
//          |  c(0,0)  |  c(1,0)  |
//   y=0   P1 ------- P2 ------- P3       x = 0, 5.5, 11
//
//   - every group above the foundation: a flat beam of one piece between
//     each two neighbouring columns (17, but P11-P12: see the shear wall),
//     in this order: the lines y = 0, 5,
//     10, 15 (edge, main, main, edge) from x = 0, then the lines x = 0, 5.5,
//     11 (edge, main, edge) from y = 0; main beams 0.50 wide, edge beams
//     0.30; the beams meeting at a column share its support;
//   - panels, one a cell, outlines recognised from the beam pieces around
//     them (no joists laid yet): one-way joist floors 0.30 deep, joists
//     along y (spacing 0.70, ribs 0.12); group 2: c(1,1) a solid slab 0.25 deep, c(0,2) an opening
//     (the stair); group 3: c(1,1) a waffle slab on the library's dome
//     R8030, copied into the job's data folder, with the drop panel that the
//     program's generator lays around P5 (its two contour beams make 19
//     beams and 21 pieces there);
//   - loads: group 1 a line load along the facade y = 0 (0.8 t/m); group 2
//     a point load at (8.25, 7.5) (2 t), a line load along y = 0 (0.8 t/m)
//     and a surface load over c(1,2) (0.2 t/m2, live); group 3 a surface
//     load over the whole roof (0.1 t/m2, live);
//   - the one-way floor types in the job's data folder, each titled by what
//     it is (not the default type's "<name>: TIPO NO DEFINIDO"): T30, that every
//     one-way panel uses, and T25 (joists 0.12 at 0.70, 0.25 deep), that
//     none uses yet, for a panel given another floor type;
//   - the foundation: the columns only;
//   - the job's two load cases: 1 dead load, 2 live load.
//   - the seismic action by NCSE-94 in both directions, its site data by
//     locality (the installed table's first province and locality, ab and
//     K as the seismic dialog takes them from it), soft ground (C 1.8),
//     5 % damping, 50 years' life, ductility 2, nine modes and 0.6 of the
//     live load present; the wind by NTE in both directions, zone 2, an
//     exposed site, on every floor band widths of 15.30 m (wind in X) and
//     11.30 m (wind in Y): the building's extents and the columns' faces;
//     the hypotheses and the combination groups worked out with them;
//   - one calculation criterion the engineer changed: the fixity
//     coefficient of the top floor's columns 0.5 (the default 0.3);
//   - on the roof (group 3; the typical floor's tests enter their own): a
//     text annotation whose leader points at the waffle slab of c(1,1), a
//     folded section line across that slab along x = 9.5 and a dimension
//     line along y = 12.5 across c(0,2) and c(1,2), all inside the
//     building's outline.
//   - one shear wall, P13 (the job's next reference), 0.25 thick, from the
//     foundation to the roof: straight, one leg, on the facade y = 15 from
//     (6, 15) to (10.5, 15), between P11 and P12, clear of their outlines.
//     Each group's floor holds its screen (two parts and their beam, ahead
//     of the other beams), made as the program makes it in a floor without
//     beams; above the foundation the facade's two beams from P11 and P12
//     end at its parts (18 beams, the wall's beam one more) and c(1,2)'s
//     panel is closed by the wall.  The floors' shear walls are made again
//     from the job's whenever a group is read as the program's group
//     choice reads it, and matched with the stored ones.
#define MODULO_FUENTE "velkejem"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "cadena.h"
#include "cargas.h"
#include "cosmetic.h"
#include "caseton.h"
#include "confgce.h"
#include "contorno.h"
#include "entorno.h"
#include "entraba.h"
#include "escplant.h"
#include "fobra.h"
#include "montaje.h"
#include "fichplan.h"
#include "genpanun.h"
#include "pantuni.h"
#include "linestun.h"
#include "lineas.h"
#include "opccalc.h"
#include "acciones.h"
#include "datcalc.h"
#include "datsismo.h"
#include "dgnormv.h"
#include "obcmb.h"
#include "obra.h"
#include "obrapath.h"
#include "obragrup.h"
#include "obrapil.h"
#include "ope.h"
#include "panyo.h"
#include "pvt.h"
#include "planta.h"
#include "plat_reloj.h"
#include "progvar.h"
#include "sislocal.h"
#include "tipoforj.h"
#include "trozovig.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "winprog.h"

namespace {

const double X[3] = {0.0, 5.5, 11.0};
const double Y[4] = {0.0, 5.0, 10.0, 15.0};
const uint16_t GRUPOS = 3;                           // above the foundation
const uint16_t PLANTAS_GRUPO[GRUPOS + 1] = {0, 1, 2, 1};
const char *const TIPO_UNIDIR = "T30";               // the one-way floor type: joists 0.12 at 0.70, 0.30 deep
const double MURO[2][2] = {{6.0, 15.0}, {10.5, 15.0}};   // the shear wall's ends, on the facade y = 15 between P11 and P12
const char *const TIPO_UNIDIR_OTRO = "T25";          // the other one, 0.25 deep, used by no panel
const double ANCHO_VIENTO_X = 15.30, ANCHO_VIENTO_Y = 11.30;   // m: the band widths the wind in X and in Y meets

void crea_obra(obra_t *obra, const char *nombre)
{
    obra_crea(obra, CIERTO, CIERTO);
    obra->nombre = cad_duplica(nombre);
    obra->titulo_1 = cad_duplica("Edificio de ejemplo");
    obra->titulo_2 = cad_duplica("Cuatro plantas, 12 pilares");
    mon_pon_sismo_ncse(obra->sismo, 9);   // before the floors and groups, which take their records from it
    mon_pon_viento_nte(&obra->viento);
    for (uint16_t g = 1; g <= GRUPOS; g++) {
        for (uint16_t k = 0; k < PLANTAS_GRUPO[g]; k++) {
            planta_t p{};
            p.altura = g == 1 ? 4.0 : 3.0;
            p.horm_pilares_y_pantallas = obra->horm_pilares_y_pantallas;   // copied by the insertion
            p.horm_adicional = obra->horm_adicional;
            p.coefPilaresHorm[0] = p.coefPilaresHorm[1] = 1.0;
            p.coefPilaresAcero[0] = p.coefPilaresAcero[1] = 1.0;   // a column made steel buckles as a new job's
            p.anchoVientoX = p.anchoVientoY = -1.0;
            p.sismo = datsismo_crea_planta(obra->sismo);
            obra_inserta_planta(obra, obra->numPlantas, &p);
            datsismo_libera_planta(&p.sismo);
        }
        grupo_t gr{};
        gr.numPlantas = PLANTAS_GRUPO[g];
        gr.sismo = datsismo_crea_grupo(obra->sismo);
        obra_inserta_grupo(obra, obra->numGrupos, &gr);
        datsismo_libera_grupo(&gr.sismo);
    }
    // the band widths, every floor the same, as the wind dialog's two entries set them
    dgnormv_fija_ancho(obra->planta, obra->numPlantas, NULL, NULL, &ANCHO_VIENTO_Y, &ANCHO_VIENTO_X);
    obra->datosRes.opcPil->coef_empotramiento_ultima_planta = 0.5;
    // The loads' two cases: 1 the dead load, 2 the live load (the job's
    // first hypotheses of those natures); the wind's and the seismic
    // action's hypotheses follow from their records.
    obra->asigCCE->numCCE = 2;
    obra->asigCCE->tipoCCE[0] = -1;
    obra->asigCCE->tipoCCE[1] = -2;
    obcmb_rehace_hipotesis(obra);
    // The combination groups of every use chosen, as the user chooses them
    // in the general data before a calculation: the first group of the
    // installed combination library for the job's hypotheses and codes.
    obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    datosCalc_t *dc = obra->datosCalc;
    for (auto [tipo, grupo] : {std::pair{CMB_DESPLAZAM, &dc->grupoCmbDesplazam}, {CMB_HORMIGON, &dc->grupoCmbHormigon},
                               {CMB_ACERO_CON, &dc->grupoCmbAceroCon}, {CMB_ACERO_LAM, &dc->grupoCmbAceroLam},
                               {CMB_CIMENTACT, &dc->grupoCmbCimentacT}})
        if (*grupo == 0 && grupocmb_num_grupos(tipo) > 0) *grupo = 1;
    obcmb_cierra_grupos();
    for (uint16_t j = 0; j < 4; j++)
        for (uint16_t i = 0; i < 3; i++) {
            const uint16_t punto = mon_punto_absoluto(obra->puntos, X[i], Y[j]);
            pilar_t c;
            obra_pilar_defecto(obra, &c);
            cad_libera(c.ref);
            c.ref = cad_formato("P%u", (unsigned)(j * 3 + i + 1));
            mon_pon_pilar(obra, &c, punto);
            obra_libera_pilar(&c, NULL);
        }
    mon_pon_pantalla(obra, "M1", MURO[0][0], MURO[0][1], MURO[1][0], MURO[1][1], 0.25, 0, GRUPOS);
}

// A flat beam of one piece between two columns, at the columns' supports
// (apoyos: each column's one support, shared by every beam meeting there,
// made on first use).
// A beam between two columns: a flat beam as deep as the slabs beside it,
// or (canto above 0) a dropped beam of that depth.
trozo_viga_t *viga(planta_uni_t *pl, double ancho, double canto, bigpilar_t *a, bigpilar_t *b, apoyo_t **apA,
                   apoyo_t **apB)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = canto > 0 ? VT_CANTOF : VPLANA;
    s.ancho = ancho;
    if (canto > 0) s.canto = canto;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    vsec_libera_datos(&s);
    if (*apA == NULL) *apA = ap_crea(APO_PILAR, p_crea(a->centro.x, a->centro.y), a);
    if (*apB == NULL) *apB = ap_crea(APO_PILAR, p_crea(b->centro.x, b->centro.y), b);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
    t[0] = trv_crea(*apA, *apB, NULL, 0, NULL, 0, vi);
    ap_anade_trozo(t[0], t[0]->apOrg);
    ap_anade_trozo(t[0], t[0]->apExt);
    l_insertar_cola(t[0], pl->sinPanyo);
    vi_asigna_trozos_viga(t, 1, vi);
    l_insertar_cola(vi, pl->vigas);
    return t[0];
}

struct celda_t {
    int32_t tipo;
    double entre, ancho, alto;   // m; two-way panels carry their kind code in entre
    const char *nombre;          // the dome of a waffle
};

// The panel of cell (i, j) on its four pieces, each piece taking it on the
// side the cell lies on; its outline recognised from the pieces.
panyo_t *panyo(planta_uni_t *pl, trozo_viga_t *const tx[4][2], trozo_viga_t *const ty[3][3], int i, int j,
               const celda_t &c, const std::vector<trozo_viga_t *> &muro)
{
    std::vector<trozo_viga_t *> lados = {tx[j][i], ty[i + 1][j], tx[j + 1][i], ty[i][j]};
    if (!muro.empty() && j == 2 && i == 1) {   // the facade y = 15 of c(1,2): the shear wall between two beams
        lados.erase(lados.begin() + 2);
        lados.insert(lados.begin() + 2, muro.begin(), muro.end());
    }
    const punto_t centro{(X[i] + X[i + 1]) / 2, (Y[j] + Y[j + 1]) / 2};
    lista_t *l = l_crear();
    for (trozo_viga_t *t : lados) l_insertar_unico(t, l);
    const double angulo = c.tipo == PANYO_UNIDIR ? M_PI / 2 : 0.0;
    panyo_t *pa = pa_crea(c.tipo, c.entre, c.ancho, c.alto, p_crea(centro.x, centro.y), angulo, l, c.nombre, 0, 0, pl);
    l_destruir(l);
    for (trozo_viga_t *t : lados) {
        const punto_t *o = ap_punto(t->apOrg), *e = ap_punto(t->apExt);
        const double giro = (e->x - o->x) * (centro.y - o->y) - (e->y - o->y) * (centro.x - o->x);
        mon_enlaza_panyo(pa, t, giro > 0 ? LADO_TRV_IZQ : LADO_TRV_DER, pl);
    }
    if (c.tipo == PANYO_RETICULAR) {
        // the waffle's grid, ribs, depth, code and topping from its dome type
        caseton_t *cas = cas_lee_fichero(c.nombre, NULL, FALSO);
        pa->alto = (uint16_t)lround(cas_canto(cas) * 100);
        for (int d = 0; d < 2; d++) {
            pa->reticula[d] = (uint16_t)lround(cas_entreeje(d == 0 ? 'x' : 'y', cas) * 1000);
            pa->nervios[d] = (uint16_t)lround(cas_ancho_nervio(d == 0 ? 'x' : 'y', cas) * 1000);
        }
        pa->mins[2] = (uint8_t)cas_num_piezas(cas);
        pa->capaComp = (uint8_t)lround(cas_capa_compresion(cas) * 100);
        cas_libera(cas);
    }
    l_insertar_cola(pa, pl->panyos);
    return pa;
}

// A region of the rectangle (x0, y0) - (x1, y1).
lista_t *rectangulo(double x0, double y0, double x1, double y1)
{
    lista_t *r = l_crear();
    for (punto_t p : {punto_t{x0, y0}, punto_t{x1, y0}, punto_t{x1, y1}, punto_t{x0, y1}}) l_insertar_cola(p_crea(p.x, p.y), r);
    return r;
}

void carga_superficial(planta_uni_t *pl, lista_t *region, double valor, int8_t hipotesis)
{
    l_insertar_cola(car_crea(co_crea(co_crea_recinto(region), NULL, NULL), valor, hipotesis), pl->cargass);
}

// A section line from (x0, y0) to (x1, y1) as the floor program's new line
// makes it: its cut the whole line, drawn along it.
void linea_seccion(planta_uni_t *pl, int8_t tipo, int8_t estilo, double x0, double y0, double x1, double y1)
{
    linea_sec_t *ls = (linea_sec_t *)mem_calloc(1, sizeof(linea_sec_t));
    ls->org = ls->iniCorte = punto_t{x0, y0};
    ls->ext = ls->finCorte = punto_t{x1, y1};
    ls->tipo = tipo;
    ls->estilo = estilo;
    ls->orientacion = 2;
    if (pl_lineasSec(pl) == NULL) pl_asigna_lineasSec(arr_CrearPunteros(), pl);
    arr_AnyadirPuntero(pl_lineasSec(pl), ls);
}

// The roof's annotation, section line and dimension line.
void anota(planta_uni_t *pl)
{
    if (pl_cosmetica(pl) == NULL) pl_asigna_cosmetica(csm_crea(), pl);
    cosmetica_t *c = pl_cosmetica(pl);
    csm_anyade_texto_punto(csm_punto_t{9.0, 9.0}, csm_punto_t{7.0, 11.5}, c->defecto.texto_grosor, c->defecto.texto_tamanyo,
                           cad_duplica("RETICULAR 30 cm"), c);
    linea_seccion(pl, LS_SECCION_ABATIDA, 1, 9.5, 4.0, 9.5, 11.0);
    linea_seccion(pl, LS_COTA, 0, 0.5, 12.5, 10.5, 12.5);
}

planta_uni_t *planta(uint16_t grupo)
{
    planta_uni_t *pl = pl_crea_vacia(grupo, l_crear(), &vdefObra);
    if (pl == NULL) return NULL;
    pl->vigas = pl->vigas != NULL ? pl->vigas : l_crear();
    pl->panyos = pl->panyos != NULL ? pl->panyos : l_crear();
    bigpilar_t *P[4][3];
    for (uint16_t j = 0; j < 4; j++)
        for (uint16_t i = 0; i < 3; i++) {
            P[j][i] = bp_crea(NULL, (uint16_t)(j * 3 + i + 1), (int16_t)grupo);
            l_insertar_cola(P[j][i], pl->pilares);
        }
    // The shear wall's screen first, as the program makes it in a floor
    // without beams: its two parts and its beam; the facade's beams from
    // P11 and P12 end at its parts, on the wall beam's own supports.
    std::vector<trozo_viga_t *> muro;
    apoyo_t *apMuro[2] = {NULL, NULL};
    mon_contornos(pl);   // the columns' outlines, which the wall's beam is laid against
    pau_generar_pantallas_de_grupo(vdef_num_pantallas(), grupo, pl, NULL);
    if (!l_vacia(pl->pantallas)) {
        const pantalla_uni_t *pu = (const pantalla_uni_t *)l_cabeza(pl->pantallas);
        viga_t *vm = pu->vigas[0];
        trozo_viga_t *t = vi_trozo_viga(0, vm);
        const BOOL alReves = ap_punto(t->apOrg)->x > ap_punto(t->apExt)->x;
        apMuro[0] = alReves ? t->apExt : t->apOrg;
        apMuro[1] = alReves ? t->apOrg : t->apExt;
    }
    if (grupo == 0) return pl;
    // tx[j][i]: the span of line y = Y[j] from X[i]; ty[i][j]: that of line
    // x = X[i] from Y[j]
    trozo_viga_t *tx[4][2], *ty[3][3];
    apoyo_t *A[4][3] = {};
    // edge beams dropped, 0.30 x 0.50 (the slab stops at them, and beside the
    // stair opening they have no slab to take a depth from); inner beams flat
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 2; i++) {
            const BOOL borde = j == 0 || j == 3;
            if (j == 3 && i == 1 && apMuro[0] != NULL) {
                trozo_viga_t *t = vi_trozo_viga(0, ((const pantalla_uni_t *)l_cabeza(pl->pantallas))->vigas[0]);
                bigpilar_t *partes[2] = {(bigpilar_t *)ap_elemento(apMuro[0]), (bigpilar_t *)ap_elemento(apMuro[1])};
                trozo_viga_t *a = viga(pl, 0.30, 0.50, P[j][i], partes[0], &A[j][i], &apMuro[0]);
                trozo_viga_t *b = viga(pl, 0.30, 0.50, partes[1], P[j][i + 1], &apMuro[1], &A[j][i + 1]);
                muro = {b, t, a};   // from P12 back to P11, as the panel's other sides run
                tx[j][i] = a;
                continue;
            }
            tx[j][i] = viga(pl, borde ? 0.30 : 0.50, borde ? 0.50 : 0.0, P[j][i], P[j][i + 1], &A[j][i], &A[j][i + 1]);
        }
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            const BOOL borde = i != 1;
            ty[i][j] = viga(pl, borde ? 0.30 : 0.50, borde ? 0.50 : 0.0, P[j][i], P[j + 1][i], &A[j][i], &A[j + 1][i]);
        }
    mon_contornos(pl);
    const celda_t unidir{PANYO_UNIDIR, 0.70, 0.12, 0.30, TIPO_UNIDIR};
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 2; i++) {
            celda_t c = unidir;
            if (grupo == 2 && i == 1 && j == 1) c = celda_t{PANYO_LOSA, 0.01, 0.0, 0.25, NULL};
            if (grupo == 2 && i == 0 && j == 2) c = celda_t{PANYO_HUECO, 0.0, 0.0, 0.0, NULL};
            if (grupo == 3 && i == 1 && j == 1) c = celda_t{PANYO_RETICULAR, 0.03, 0.0, 0.30, "R8030"};
            panyo(pl, tx, ty, i, j, c, muro);
        }
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos))
        pa_rehace_recs((panyo_t *)l_dato(n), pl);
    // the joists of one-way panels, ribs and symbols of the others
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        pa_borra_viguetas(pa);   // the empty list of a new panel: the lines take its place
        (void)pvt_obten_viguetas(pa, pl);
    }
    if (grupo == 3) {
        ope_fija_grupo_actual(grupo, pl);
        ent_ventana_total();
        eab_abaco_pilar(P[1][1], NULL, NULL, pl);
        ope_libera_grupo_actual(CIERTO);
    }
    if (grupo == 1 || grupo == 2) l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(11, 0), 0.8, 1), pl->cargasl);
    if (grupo == 2) {
        l_insertar_cola(car_crea(p_crea(8.25, 7.5), 2.0, 1), pl->cargasp);
        carga_superficial(pl, rectangulo(5.5, 10, 11, 15), 0.2, 2);
    }
    if (grupo == 3) carga_superficial(pl, rectangulo(0, 0, 11, 15), 0.1, 2);
    if (grupo == 3) anota(pl);
    return pl;
}

// The title of floor type nombre of the job (its second line) replaced by
// titulo: the default type is titled "<name>: TIPO NO DEFINIDO".
BOOL titula_tipo(const char *nombre, const char *titulo)
{
    char *fichero = cad_formato("%s.TFO", nombre);
    char *ruta = opath_fichero_dat(vdefObra.nombre, fichero);
    cad_libera(fichero);
    if (ruta == NULL) return FALSO;
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    cad_libera(ruta);
    std::ifstream f(sistema, std::ios::binary);
    std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    f.close();
    const size_t a = texto.find("\r\n"), b = a == std::string::npos ? a : texto.find("\r\n", a + 2);
    if (b == std::string::npos) return FALSO;
    texto.replace(a + 2, b - a - 2, titulo);
    std::ofstream g(sistema, std::ios::binary | std::ios::trunc);
    g << texto;
    return g.good() ? CIERTO : FALSO;
}

BOOL escribe(const char *nombre)
{
    vdir_crea_directorios_de_fichero(nombre);
    crea_obra(&vdefObra, nombre);
    const datosCalc_t *dc = vdefObra.datosCalc;
    if (dc->grupoCmbHormigon == 0 || dc->grupoCmbDesplazam == 0 || dc->grupoCmbCimentacT == 0 ||
        dc->grupoCmbAceroLam == 0 || dc->grupoCmbAceroCon == 0) {
        std::fprintf(stderr, "velkejem: la biblioteca de combinaciones instalada no tiene grupos para la obra\n");
        obra_libera(&vdefObra);
        return FALSO;
    }
    obra_graba(&vdefObra);
    // a job file of an earlier build replaced is kept beside it as the
    // previous version: the example job has none
    {
        std::string anterior = nombre;
        anterior.back() = '$';
        if (vdir_existe_fichero(anterior.c_str()) && vdir_remove(anterior.c_str()) != 0) {
            obra_libera(&vdefObra);
            return FALSO;
        }
    }
    vdef_actualiza_num_pantallas();   // as opening the job counts them: the floors' reader makes them again
    BOOL bien = CIERTO;
    for (auto [nombre, canto] : {std::pair{TIPO_UNIDIR, 30}, {TIPO_UNIDIR_OTRO, 25}}) {
        char *tipo = tfo_crea_defecto(nombre, 12, 70, canto);   // in the job's data folder
        if (tipo == NULL) bien = FALSO;
        else cad_libera(tipo);
        char titulo[TFO_TAM_TITULO];
        snprintf(titulo, sizeof titulo, "Forjado de viguetas de %d cm (nervios de 12 cada 70)", canto);
        if (tipo != NULL && !titula_tipo(nombre, titulo)) bien = FALSO;
    }
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = planta(g);
        if (pl == NULL || !fpl_graba_planta(g, pl)) bien = FALSO;
        if (pl != NULL) pl_borra(pl);
    }
    // Each group opened as the program opens it: a group that the reading
    // changes (beam ends put back on the reader's tenth of a millimetre) is
    // written again as read, so that the program opens the job unchanged.
    for (uint16_t g = 0; bien && g <= vdefObra.numGrupos; g++) {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;   // as the program's group choice reads it: its shear walls made again
        planta_uni_t *pl = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        if (pl != NULL && pl_hayCambios(pl)) {
            // the first writing is no earlier version of the job to keep
            char *pln = fpl_nombre_fichero_planta(vdefObra.nombre, g, FALSO);
            if (pln == NULL || vdir_remove(pln) != 0 || !fpl_graba_planta(g, pl)) bien = FALSO;
            if (pln != NULL) cad_libera(pln);
        }
        if (pl == NULL) bien = FALSO;
        if (pl != NULL) pl_borra(pl);
        // A floor holding nothing but shear-wall screens (the foundation)
        // is saved by its reading itself, which keeps the first writing
        // beside it as the previous version: no earlier version of the job.
        char *anterior = fpl_nombre_fichero_planta(vdefObra.nombre, g, FALSO);
        if (anterior != NULL) {
            anterior[strlen(anterior) - 1] = '$';
            if (vdir_existe_fichero(anterior) && vdir_remove(anterior) != 0) bien = FALSO;
            cad_libera(anterior);
        }
    }
    obra_libera(&vdefObra);
    return bien;
}

void sin_salida(void *) {}

int principal(int, char **argv)
{
    uni_registra_funciones_planta();
    ent_inicializa(UNI_RECURSOS_UNIDIR, 0, 1, 1, 1, sin_salida, 1, NULL);
    lin_registra_ganchos();
    progEje = PUNIDIR;   // an outline that cannot be recognised is reported, not the end
    confgce_crea(Internacional.norma);
    const BOOL bien = escribe(argv[1]);
    confgce_libera();
    return bien ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: velkejem OBRA\n");
        return 2;
    }
    // A run of the build: headless on the virtual clock, its boxes to the
    // test-run log and a failed check the end (exit code 4), never a box
    // that waits for a hand.
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    setenv(CONF_VELKTEST, "1", 1);
    return win_main(argc, argv, principal);
}
