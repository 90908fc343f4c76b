// obragrande.cpp - writes a calculable job of a building's size with the
// suite's own job and floor-group writers, for the calculation road's
// benchmark and its tests.
//
//     obragrande JOB [--rejilla=N] [--pisos=N] [--pantallas=N] [--sin-viguetas]
//
// JOB is the main job file as the suite names it (e.g.
// \USR\VELK\Q8W\DATOS\GRANDE.Q8E) on the drive VELK_RAIZ names; its folders
// are made when missing.  The building (defaults: the anchor building):
//
//   - an N x N column grid on 6 m (--rejilla, 22 by default, 2 to 60),
//     columns P1.. row by row from the origin, 0.40 m in X and in Y 0.40 m
//     on the top storey, 0.05 m more every storey below, at most 1.20 m
//     (the joists' panels then meet the beams' faces only, never a column's
//     corner: the columns are as wide as the beams across the joists);
//   - --pisos storeys (20 by default, 2 to 60): group 1 the repeated floors
//     (pisos - 1), group 2 the roof (one floor; the columns end there),
//     3.0 m each, the foundation group 0 holding the columns and walls only;
//   - on every floor a dropped beam 0.40 x 0.60 on every grid line between
//     neighbouring columns, and in every bay a one-way joist floor of the
//     job's floor type T30 (joists 0.12 at 0.70, 0.30 deep, spanning in Y);
//     --sin-viguetas leaves the bays empty (the frame of columns, beams and
//     walls alone, and no floor load but the members' own weight: the
//     solver's system at a size whose joists the road could not hold);
//   - --pantallas shear walls (20 by default, 0 to the perimeter's bays),
//     0.40 thick and 4.0 m long, from the foundation to the roof, each in
//     a bay of the perimeter between two facade columns (the facade's
//     beam of that bay ending at the wall's two parts, the wall's own beam
//     between them), spread evenly round the perimeter from the bay at the
//     origin, counter-clockwise; walls are named M1..;
//   - loads: the groups' dead load 0.15 t/m2 and live load 0.20 t/m2 (the
//     roof 0.10 t/m2), over the panels; the job's two cases;
//   - the seismic action by NCSE-94 in both directions (the installed
//     locality table's first locality, soft ground C 1.8, 5 % damping, 50
//     years, ductility 2, 12 modes, three a storey where that is fewer as
//     the floors are rigid in their plane, 0.6 of the live load present);
//     the wind by NTE in both directions, zone 2, exposed, the band widths
//     the building's extents; the hypotheses and the first combination
//     group of the installed library for every use.
//
// Every group is written, then read back as the program's group choice
// reads it (its shear walls made again from the job's) and written again
// when the reading changed it, as the example job's writer does, so that
// the programs open the job as written.  The floor group of the repeated
// floors is one file however many floors it has.
//
// Prints one line "obragrande: JOB: grupo G: N columnas, P plantas, M
// pantallas, V vigas, U panyos" a group above the foundation, as read back.  Exit code 0 when every
// file was written, 1 otherwise, 2 for a wrong command line.
#define MODULO_FUENTE "obragrande"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "acciones.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "cadena.h"
#include "confgce.h"
#include "datcalc.h"
#include "datsismo.h"
#include "dgnormv.h"
#include "entorno.h"
#include "fichplan.h"
#include "fobra.h"
#include "genpanun.h"
#include "linestun.h"
#include "montaje.h"
#include "obcmb.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "pantuni.h"
#include "panyo.h"
#include "piezas.h"
#include "planta.h"
#include "plat_reloj.h"
#include "progvar.h"
#include "pvt.h"
#include "sislocal.h"
#include "tipoforj.h"
#include "trozovig.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "winprog.h"

namespace {

const double PASO = 6.0;                  // m between grid lines
const double ALTURA = 3.0;                // m a storey
// m, centred in its bay: the beam from a facade column's face to the wall
// stays 0.40 m long or more beside the tallest columns (1.20 m: 0.60 each
// side of the axis); the beams' step cannot lay the bars of a span much
// shorter than that beside a wall
const double LARGO_PANTALLA = 4.0;
const double ESPESOR_PANTALLA = 0.40;     // m, as wide as the beams: the panels beside a wall meet one straight face
const char *const TIPO_UNIDIR = "T30";    // joists 0.12 at 0.70, 0.30 deep
const double MUERTA = 0.15, USO = 0.20, USO_CUBIERTA = 0.10;   // t/m2

struct pedido_t {
    int rejilla = 22;
    int pisos = 20;
    int pantallas = 20;
    bool viguetas = true;   // a joist floor in every bay
};

// A bay of the perimeter: the grid line it lies on and its two columns.
struct vano_t {
    int i0, j0, i1, j1;   // grid indices of its columns, (i0, j0) first along the line's +x or +y
};

// The perimeter's bays counter-clockwise from the origin: the bottom facade
// from x = 0, the right one from y = 0, the top one from the right, the left
// one from the top.
std::vector<vano_t> vanos_perimetro(int n)
{
    std::vector<vano_t> v;
    for (int i = 0; i + 1 < n; i++) v.push_back({i, 0, i + 1, 0});
    for (int j = 0; j + 1 < n; j++) v.push_back({n - 1, j, n - 1, j + 1});
    for (int i = n - 2; i >= 0; i--) v.push_back({i, n - 1, i + 1, n - 1});
    for (int j = n - 2; j >= 0; j--) v.push_back({0, j, 0, j + 1});
    return v;
}

// The bays holding the walls: m of them spread evenly round the perimeter.
std::vector<vano_t> vanos_pantallas(int n, int m)
{
    const std::vector<vano_t> todos = vanos_perimetro(n);
    std::vector<vano_t> v;
    for (int k = 0; k < m; k++) v.push_back(todos[(size_t)k * todos.size() / (size_t)m]);
    return v;
}

const double ANCHO_VIGA = 0.40, CANTO_VIGA = 0.60;   // m
const double PILAR_X = ANCHO_VIGA;                    // m, the columns' side in X

// The columns' side in Y on floor k (0 the lowest) of n.
double lado_pilar(int k, int n) { return std::min(1.20, 0.40 + 0.05 * (n - 1 - k)); }

void crea_obra(obra_t *obra, const char *nombre, const pedido_t &p)
{
    obra_crea(obra, CIERTO, CIERTO);
    obra->nombre = cad_duplica(nombre);
    obra->titulo_1 = cad_formato("Edificio de %d plantas", p.pisos);
    obra->titulo_2 = cad_formato("%d x %d pilares a %.0f m, %d pantallas", p.rejilla, p.rejilla, PASO, p.pantallas);
    mon_pon_sismo_ncse(obra->sismo, (uint16_t)std::min(12, 3 * p.pisos));   // before the floors and groups, which take their records from it
    mon_pon_viento_nte(&obra->viento);
    const uint16_t plantas[2] = {(uint16_t)(p.pisos - 1), 1};
    for (uint16_t g = 0; g < 2; g++) {
        for (uint16_t k = 0; k < plantas[g]; k++) {
            planta_t f{};
            f.altura = ALTURA;
            f.horm_pilares_y_pantallas = obra->horm_pilares_y_pantallas;   // copied by the insertion
            f.horm_adicional = obra->horm_adicional;
            f.coefPilaresHorm[0] = f.coefPilaresHorm[1] = 1.0;
            f.anchoVientoX = f.anchoVientoY = -1.0;
            f.sismo = datsismo_crea_planta(obra->sismo);
            obra_inserta_planta(obra, obra->numPlantas, &f);
            datsismo_libera_planta(&f.sismo);
        }
        grupo_t gr{};
        gr.numPlantas = plantas[g];
        gr.cargasMuertas = MUERTA;
        gr.sobrecargaUso = g == 0 ? USO : USO_CUBIERTA;
        // without panels a beam takes its depth from the group's slab
        // depth where the panels beside it would give it (the walls'
        // pieces): the joist floor's
        if (!p.viguetas) gr.valor_1 = 0.30;
        gr.sismo = datsismo_crea_grupo(obra->sismo);
        obra_inserta_grupo(obra, obra->numGrupos, &gr);
        datsismo_libera_grupo(&gr.sismo);
    }
    // the band widths the wind meets: the building's extents to the columns' faces
    const double anchoX = (p.rejilla - 1) * PASO + PILAR_X, anchoY = (p.rejilla - 1) * PASO + lado_pilar(0, p.pisos);
    dgnormv_fija_ancho(obra->planta, obra->numPlantas, NULL, NULL, &anchoX, &anchoY);
    obra->asigCCE->numCCE = 2;
    obra->asigCCE->tipoCCE[0] = -1;
    obra->asigCCE->tipoCCE[1] = -2;
    obcmb_rehace_hipotesis(obra);
    obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    datosCalc_t *dc = obra->datosCalc;
    for (auto [tipo, grupo] : {std::pair{CMB_DESPLAZAM, &dc->grupoCmbDesplazam}, {CMB_HORMIGON, &dc->grupoCmbHormigon},
                               {CMB_ACERO_CON, &dc->grupoCmbAceroCon}, {CMB_ACERO_LAM, &dc->grupoCmbAceroLam},
                               {CMB_CIMENTACT, &dc->grupoCmbCimentacT}})
        if (*grupo == 0 && grupocmb_num_grupos(tipo) > 0) *grupo = 1;
    obcmb_cierra_grupos();
    for (int j = 0; j < p.rejilla; j++)
        for (int i = 0; i < p.rejilla; i++) {
            const uint16_t punto = mon_punto_absoluto(obra->puntos, i * PASO, j * PASO);
            pilar_t c;
            obra_pilar_defecto(obra, &c);
            cad_libera(c.ref);
            c.ref = cad_formato("P%d", j * p.rejilla + i + 1);
            for (uint16_t k = 0; k < c.numPlantas; k++) {
                const double lado = lado_pilar(k, p.pisos);
                descpiez_libera(c.planta[k].pieza, NULL);
                c.planta[k].pieza = descpiez_crea_hormigon_rectangular(PILAR_X, lado);
            }
            mon_pon_pilar(obra, &c, punto);
            obra_libera_pilar(&c, NULL);
        }
    int k = 0;
    for (const vano_t &v : vanos_pantallas(p.rejilla, p.pantallas)) {
        const double x0 = v.i0 * PASO, y0 = v.j0 * PASO, dx = v.i1 - v.i0, dy = v.j1 - v.j0;
        const double a = (PASO - LARGO_PANTALLA) / 2, b = a + LARGO_PANTALLA;
        char *nombre = cad_formato("M%d", ++k);
        mon_pon_pantalla(obra, nombre, x0 + dx * a, y0 + dy * a, x0 + dx * b, y0 + dy * b, ESPESOR_PANTALLA, 0, 2);
        cad_libera(nombre);
    }
}

// A dropped beam of one piece between two supports (each made
// on first use on its column).
trozo_viga_t *viga(planta_uni_t *pl, bigpilar_t *a, bigpilar_t *b, apoyo_t **apA, apoyo_t **apB)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VT_CANTOF;
    s.ancho = ANCHO_VIGA;
    s.canto = CANTO_VIGA;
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

// The wall screen of pl whose beam lies on the bay from (xa, ya) to (xb,
// yb): its piece, with sus[0] its support nearer (xa, ya); NULL when none.
trozo_viga_t *pieza_pantalla(planta_uni_t *pl, double xa, double ya, double xb, double yb, apoyo_t *sus[2])
{
    for (nodo_lista_t *n = l_primero(pl->pantallas); n != NULL; n = l_siguiente(n, pl->pantallas)) {
        const pantalla_uni_t *pu = (const pantalla_uni_t *)l_dato(n);
        if (pu->vigas == NULL || pu->vigas[0] == NULL) continue;
        trozo_viga_t *t = vi_trozo_viga(0, pu->vigas[0]);
        const punto_t *o = ap_punto(t->apOrg), *e = ap_punto(t->apExt);
        const double mx = (o->x + e->x) / 2, my = (o->y + e->y) / 2;
        if (std::fabs(mx - (xa + xb) / 2) > 0.01 || std::fabs(my - (ya + yb) / 2) > 0.01) continue;
        const double dO = std::hypot(o->x - xa, o->y - ya), dE = std::hypot(e->x - xa, e->y - ya);
        sus[0] = dO <= dE ? t->apOrg : t->apExt;
        sus[1] = dO <= dE ? t->apExt : t->apOrg;
        return t;
    }
    return NULL;
}

// The floor of group g: its columns and wall screens, its beams and panels.
planta_uni_t *planta(uint16_t g, const pedido_t &p, std::string *error)
{
    planta_uni_t *pl = pl_crea_vacia(g, l_crear(), &vdefObra);
    if (pl == NULL) {
        *error = "el grupo no se crea";
        return NULL;
    }
    pl->vigas = pl->vigas != NULL ? pl->vigas : l_crear();
    pl->panyos = pl->panyos != NULL ? pl->panyos : l_crear();
    const int n = p.rejilla;
    std::vector<bigpilar_t *> P((size_t)n * n);
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++) {
            P[(size_t)(j * n + i)] = bp_crea(NULL, (uint16_t)(j * n + i + 1), (int16_t)g);
            l_insertar_cola(P[(size_t)(j * n + i)], pl->pilares);
        }
    auto pilar = [&](int i, int j) { return P[(size_t)(j * n + i)]; };
    // the walls' screens first, as the program makes them in a floor without beams
    mon_contornos(pl);
    pau_generar_pantallas_de_grupo(vdef_num_pantallas(), g, pl, NULL);
    if (l_longitud(pl->pantallas) != p.pantallas) {
        *error = "el grupo no tiene sus pantallas";
        return pl;
    }
    if (g == 0) return pl;
    // lineas[0][j][i]: the pieces of line y = j from column i to i + 1, in
    // that direction; lineas[1][i][j]: those of line x = i from j to j + 1
    std::vector<std::vector<std::vector<trozo_viga_t *>>> lineas[2];
    for (auto &l : lineas) l.assign((size_t)n, std::vector<std::vector<trozo_viga_t *>>((size_t)n));
    std::vector<apoyo_t *> A((size_t)n * n, nullptr);
    auto apoyo = [&](int i, int j) { return &A[(size_t)(j * n + i)]; };
    std::vector<std::pair<int, int>> muros;   // (direction, index of the bay's first column) of every wall bay
    for (const vano_t &v : vanos_pantallas(n, p.pantallas)) muros.push_back({v.j0 == v.j1 ? 0 : 1, v.j0 * n + v.i0});
    for (int d = 0; d < 2; d++)
        for (int a = 0; a < n; a++)
            for (int b = 0; b + 1 < n; b++) {
                // the bay from column (i0, j0) to (i1, j1)
                const int i0 = d == 0 ? b : a, j0 = d == 0 ? a : b, i1 = d == 0 ? b + 1 : a, j1 = d == 0 ? a : b + 1;
                std::vector<trozo_viga_t *> &piezas = lineas[d][(size_t)a][(size_t)b];
                bool muro = false;
                for (auto [dm, c] : muros) muro = muro || (dm == d && c == j0 * n + i0);
                if (!muro) {
                    piezas.push_back(viga(pl, pilar(i0, j0), pilar(i1, j1), apoyo(i0, j0), apoyo(i1, j1)));
                    continue;
                }
                apoyo_t *sus[2] = {NULL, NULL};
                trozo_viga_t *t = pieza_pantalla(pl, i0 * PASO, j0 * PASO, i1 * PASO, j1 * PASO, sus);
                if (t == NULL) {
                    *error = "una pantalla no tiene su viga";
                    return pl;
                }
                bigpilar_t *partes[2] = {(bigpilar_t *)ap_elemento(sus[0]), (bigpilar_t *)ap_elemento(sus[1])};
                piezas.push_back(viga(pl, pilar(i0, j0), partes[0], apoyo(i0, j0), &sus[0]));
                piezas.push_back(t);
                piezas.push_back(viga(pl, partes[1], pilar(i1, j1), &sus[1], apoyo(i1, j1)));
            }
    mon_contornos(pl);
    // a one-way panel in every bay, its sides counter-clockwise
    for (int j = 0; p.viguetas && j + 1 < n; j++)
        for (int i = 0; i + 1 < n; i++) {
            std::vector<trozo_viga_t *> lados;
            auto anyade = [&](const std::vector<trozo_viga_t *> &v, bool alReves) {
                if (alReves) lados.insert(lados.end(), v.rbegin(), v.rend());
                else lados.insert(lados.end(), v.begin(), v.end());
            };
            anyade(lineas[0][(size_t)j][(size_t)i], false);
            anyade(lineas[1][(size_t)(i + 1)][(size_t)j], false);
            anyade(lineas[0][(size_t)(j + 1)][(size_t)i], true);
            anyade(lineas[1][(size_t)i][(size_t)j], true);
            const punto_t centro{(i + 0.5) * PASO, (j + 0.5) * PASO};
            lista_t *l = l_crear();
            for (trozo_viga_t *t : lados) l_insertar_unico(t, l);
            panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(centro.x, centro.y), M_PI / 2, l, TIPO_UNIDIR,
                                  0, 0, pl);
            l_destruir(l);
            for (trozo_viga_t *t : lados) {
                const punto_t *o = ap_punto(t->apOrg), *e = ap_punto(t->apExt);
                const double giro = (e->x - o->x) * (centro.y - o->y) - (e->y - o->y) * (centro.x - o->x);
                mon_enlaza_panyo(pa, t, giro > 0 ? LADO_TRV_IZQ : LADO_TRV_DER, pl);
            }
            l_insertar_cola(pa, pl->panyos);
        }
    for (nodo_lista_t *m = l_primero(pl->panyos); m != NULL; m = l_siguiente(m, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(m);
        pa_rehace_recs(pa, pl);
        pa_borra_viguetas(pa);   // the empty list of a new panel: the lines take its place
        (void)pvt_obten_viguetas(pa, pl);
    }
    return pl;
}

BOOL escribe(const char *nombre, const pedido_t &p)
{
    vdir_crea_directorios_de_fichero(nombre);
    crea_obra(&vdefObra, nombre, p);
    const datosCalc_t *dc = vdefObra.datosCalc;
    if (dc->grupoCmbHormigon == 0 || dc->grupoCmbDesplazam == 0 || dc->grupoCmbCimentacT == 0 ||
        dc->grupoCmbAceroLam == 0 || dc->grupoCmbAceroCon == 0) {
        std::fprintf(stderr, "obragrande: la biblioteca de combinaciones instalada no tiene grupos para la obra\n");
        obra_libera(&vdefObra);
        return FALSO;
    }
    obra_graba(&vdefObra);
    vdef_actualiza_num_pantallas();   // as opening the job counts them: the floors' reader makes them again
    BOOL bien = CIERTO;
    char *tipo = tfo_crea_defecto(TIPO_UNIDIR, 12, 70, 30);   // in the job's data folder
    if (tipo == NULL) bien = FALSO;
    else cad_libera(tipo);
    for (uint16_t g = 0; bien && g <= vdefObra.numGrupos; g++) {
        std::string error;
        planta_uni_t *pl = planta(g, p, &error);
        if (!error.empty()) std::fprintf(stderr, "obragrande: grupo %u: %s\n", (unsigned)g, error.c_str());
        if (pl == NULL || !error.empty() || !fpl_graba_planta(g, pl)) bien = FALSO;
        if (pl != NULL) pl_borra(pl);
    }
    // each group read back as the program's group choice reads it, written
    // again when the reading changed it
    for (uint16_t g = 0; bien && g <= vdefObra.numGrupos; g++) {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        planta_uni_t *pl = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        if (pl == NULL) {
            std::fprintf(stderr, "obragrande: el grupo %u no se lee\n", (unsigned)g);
            bien = FALSO;
            continue;
        }
        if (pl_hayCambios(pl)) {
            char *pln = fpl_nombre_fichero_planta(vdefObra.nombre, g, FALSO);
            if (pln == NULL || vdir_remove(pln) != 0 || !fpl_graba_planta(g, pl)) bien = FALSO;
            if (pln != NULL) cad_libera(pln);
        }
        if (g > 0)
            std::printf("obragrande: %s: grupo %u: %d columnas, %u plantas, %d pantallas, %d vigas, %d panyos\n", nombre,
                        (unsigned)g, p.rejilla * p.rejilla, (unsigned)vdefObra.grupo[g - 1].numPlantas,
                        l_longitud(pl->pantallas), l_longitud(pl->vigas), l_longitud(pl->panyos));
        pl_borra(pl);
        // a floor saved by its own reading keeps the first writing beside it: the job has no earlier version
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

// The value of option --nombre=N of arg into *v (min..max); 0 when arg is
// not that option, -1 when its value is wrong.
int opcion(const char *arg, const char *nombre, int min, int max, int *v)
{
    const size_t l = strlen(nombre);
    if (strncmp(arg, nombre, l) != 0 || arg[l] != '=') return 0;
    char *fin = NULL;
    const long x = strtol(arg + l + 1, &fin, 10);
    if (fin == arg + l + 1 || *fin != '\0' || x < min || x > max) return -1;
    *v = (int)x;
    return 1;
}

pedido_t s_pedido;
const char *s_obra = NULL;

void sin_salida(void *) {}

int principal(int, char **)
{
    uni_registra_funciones_planta();
    ent_inicializa(UNI_RECURSOS_UNIDIR, 0, 1, 1, 1, sin_salida, 1, NULL);
    lin_registra_ganchos();
    progEje = PUNIDIR;   // an outline that cannot be recognised is reported, not the end
    confgce_crea(Internacional.norma);
    const BOOL bien = escribe(s_obra, s_pedido);
    confgce_libera();
    return bien ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; i++) {
        int r = 0;
        if (argv[i][0] == '-') {
            r = opcion(argv[i], "--rejilla", 2, 60, &s_pedido.rejilla);
            if (r == 0) r = opcion(argv[i], "--pisos", 2, 60, &s_pedido.pisos);
            if (r == 0) r = opcion(argv[i], "--pantallas", 0, 1000, &s_pedido.pantallas);
            if (r == 0 && strcmp(argv[i], "--sin-viguetas") == 0) {
                s_pedido.viguetas = false;
                r = 1;
            }
        } else if (s_obra == NULL) {
            s_obra = argv[i];
            r = 1;
        }
        if (r != 1) {
            std::fprintf(stderr, "obragrande: %s: argumento no valido\n", argv[i]);
            s_obra = NULL;
            break;
        }
    }
    if (s_obra != NULL && s_pedido.pantallas > 4 * (s_pedido.rejilla - 1)) {
        std::fprintf(stderr, "obragrande: %d pantallas no caben en los %d vanos del perimetro\n", s_pedido.pantallas,
                     4 * (s_pedido.rejilla - 1));
        return 2;
    }
    if (s_obra == NULL) {
        std::fprintf(stderr, "uso: obragrande OBRA [--rejilla=N] [--pisos=N] [--pantallas=N] [--sin-viguetas]\n");
        return 2;
    }
    // headless on the virtual clock, its boxes to the test-run log, never a box that waits for a hand
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    setenv(CONF_VELKTEST, "1", 1);
    return win_main(argc, argv, principal);
}
