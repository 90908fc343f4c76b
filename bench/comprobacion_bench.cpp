// The floor check before saving at size: a floor of 2,025 columns on a 5 m
// grid (45 by 45, each a column line of the job), main beams between
// neighbouring columns and cantilevers from them up to 5,000 beams, and
// 3,000 solid-slab panels beside their pieces.  Times the whole check
// (aim: under 1 s), the spans of every column (aim: under 200 ms) and the
// chaining of the beam alignments, then shows how the check grows with
// 1,000 to 8,000 beams.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "apoyo.h"
#include "array.h"
#include "banco_planta.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "compplan.h"
#include "formalin.h"
#include "obra.h"
#include "obragrup.h"
#include "panyo.h"
#include "piezas.h"
#include "planta.h"
#include "poligon.h"
#include "prueba_obra.h"
#include "prueba_planta.h"
#include "tabarmlo.h"
#include "textuni.h"
#include "velkmsg.h"
#include "tramopil.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "viga.h"
#include "vikpilar.h"
#include "prueba_grupos_obra.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const double PASO = 5.0;

// The job's column lines of a lado x lado grid, over the job's one group.
void lineas_de_pilares(obra_t *o, int lado)
{
    // Rows run outermost, so the column at (i, j) gets index j * lado + i; with lado 45, i = 2 and
    // j = 3 give index 137, at (10, 15). construye relies on this order to find neighbouring
    // columns.
    for (int j = 0; j < lado; j++)
        for (int i = 0; i < lado; i++) {
            prueba_linea_pilar(o, i * PASO, j * PASO, 1, [] { return descpiez_crea_hormigon_rectangular(0.4, 0.4); });
            o->numPilares++;
        }
}

// Frees from the inside out: each floor's piece and spans, then the floor array and the reference,
// and last the column array. Clearing the pointer and the count leaves the job ready for
// lineas_de_pilares to fill again with a grid of another size.
void libera_lineas(obra_t *o)
{
    for (uint16_t k = 0; k < o->numPilares; k++) {
        pilar_t *p = &o->pilar[k];
        for (uint16_t f = 0; f < p->numPlantas; f++) {
            descpiez_libera(p->planta[f].pieza, NULL);
            mem_free(p->planta[f].tramos.tramo);
        }
        mem_free(p->planta);
        cad_libera(p->ref);
    }
    mem_free(o->pilar);
    o->pilar = NULL;
    o->numPilares = 0;
}

// Makes a beam of a single piece between two supports. The beam is created first because the piece
// needs its pointer, and gets its piece array afterwards. With no panel the piece goes to the
// floor's sinPanyo list; with one, the caller must hand the piece to the panel, as construye does
// at its end.
viga_t *viga_entre(planta_uni_t *pl, double ancho, apoyo_t *a, apoyo_t *b, panyo_t *pa)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VT_CANTOF;
    s.ancho = ancho;
    s.canto = 0.5;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
    t[0] = trv_crea(a, b, pa, pa != NULL ? LADO_TRV_IZQ : 0, NULL, 0, vi);
    if (pa == NULL) l_insertar_cola(t[0], pl->sinPanyo);
    // The piece is entered at both ends. construye keeps one support per column, so beams that
    // meet at a column share it.
    ap_anade_trozo(t[0], a);
    ap_anade_trozo(t[0], b);
    vi_asigna_trozos_viga(t, 1, vi);
    l_insertar_cola(vi, pl->vigas);
    return vi;
}

// The floor of group 1 with lado x lado columns and nv beams.
planta_uni_t *construye(obra_t *obra, int lado, int nv, int npanyos)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, obra);
    const uint16_t planta = vdef_planta_activa_grupo(1);
    std::vector<apoyo_t *> enPilar;
    // gl counts from 1 while the job's array counts from 0. The column lines must already exist,
    // since each polygon is read from them.
    for (uint16_t gl = 1; gl <= (uint16_t)(lado * lado); gl++) {
        bigpilar_t *bp = bp_crea(vik_poligono_pilar(&obra->pilar[gl - 1], planta, obra), gl, (int16_t)planta);
        l_insertar_cola(bp, pl->pilares);
        enPilar.push_back(ap_crea(APO_PILAR, p_crea(bp->centro.x, bp->centro.y), bp));
    }
    std::vector<panyo_t *> panyos;
    for (int i = 0; i < npanyos; i++) {
        panyo_t *pa = pa_crea(PANYO_LOSA, 0.0, 0.0, 0.3, p_crea(i, i), 0.0, NULL, NULL, 0, 0, pl);
        l_insertar_cola(pa, pl->panyos);
        panyos.push_back(pa);
    }
    // Pieces are gathered by panel while the beams are made, because each panel is given its whole
    // list in one call.
    std::vector<std::vector<trozo_viga_t *>> de_panyo(panyos.size());
    int hechas = 0;
    auto pon = [&](double ancho, apoyo_t *a, apoyo_t *b) {
        // Beams are dealt to the panels in turn: with 5,000 beams and 3,000 panels, the first
        // 2,000 panels get two pieces and the other 1,000 get one.
        const size_t k = panyos.empty() ? 0 : (size_t)hechas % panyos.size();
        viga_t *vi = viga_entre(pl, ancho, a, b, panyos.empty() ? NULL : panyos[k]);
        if (!panyos.empty()) de_panyo[k].push_back(vi->trozos_viga[0]);
        hechas++;
    };
    for (int dir = 0; dir < 2 && hechas < nv; dir++)
        for (int j = 0; j < lado && hechas < nv; j++)
            for (int i = 0; i + 1 < lado && hechas < nv; i++) {
                // The first direction joins a column to the next in its row (+1), the second to
                // the same place in the next row (+lado), with i and j changing roles. For lado
                // 45, dir 1, j = 2 and i = 3, beam 137 to 182. The full grid gives 2 * 45 * 44 =
                // 3,960 beams.
                const int a = dir == 0 ? j * lado + i : i * lado + j, b = dir == 0 ? a + 1 : a + lado;
                pon(0.30, enPilar[(size_t)a], enPilar[(size_t)b]);
            }
    // Cantilevers make up the rest, 1,040 for 5,000 beams on the 45 grid. They go round the
    // columns one at a time; the integer division turns the angle by 0.7 rad on each new round, so
    // a second cantilever on a column would not lie over the first.
    for (int c = 0; hechas < nv; c++) {
        apoyo_t *o = enPilar[(size_t)c % enPilar.size()];
        const bigpilar_t *bp = (const bigpilar_t *)ap_elemento(o);
        const double ang = 0.4 + 0.7 * (c / (int)enPilar.size());
        pon(0.25, o, ap_crea(APO_NADA, p_crea(bp->centro.x + 1.5 * cos(ang), bp->centro.y + 1.5 * sin(ang)), NULL));
    }
    for (size_t i = 0; i < panyos.size(); i++) {
        lista_t *l = l_crear();
        for (trozo_viga_t *t : de_panyo[i]) l_insertar_cola(t, l);
        pa_asigna_trozos_viga(l, panyos[i]);
        l_destruir(l);
    }
    return pl;
}

double comprueba(planta_uni_t *pl)
{
    auto a = reloj::now();
    fpl_comprueba_planta(pl, FALSO, FALSO, NULL, NULL, CIERTO);
    return ms(a, reloj::now());
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    prueba_grupo_de_plantas(&vdefObra, 1);
    // Slab and foundation covers, from which the job's minimum dimensions follow.
    tablaArm_t tabla = prueba_opciones_losas_guardadas(vdefObra.normaHorm);
    tabla.recub_losas[0] = tabla.recub_losas[1] = 2.5;
    tabla.recub_losas_cim[0] = tabla.recub_losas_cim[1] = 4.0;
    tabarmlo_graba_opciones(&tabla, vdefObra.normaHorm);
    vdefObra.datosRes.opcVigas->recubrimiento_cimentacion[0] = 4.0;
    vdef_asigna_sep_min_barras(1);
    vdef_calcula_recubrimientos();
    setenv("VELKTEST", "1", 1);   // messages to the test-run log, never a box

    const int LADO = 45;
    lineas_de_pilares(&vdefObra, LADO);
    planta_uni_t *pl = construye(&vdefObra, LADO, 5000, 3000);
    const double tCheck = comprueba(pl);

    auto a = reloj::now();
    // Runs on the floor that has just been through the check, and is timed apart from it.
    bp_calcula_tramos_planta(pl, 1);
    const double tTramos = ms(a, reloj::now());

    array_t *alineaciones = arr_Crear(0, elem_PUNTERO, 0);
    a = reloj::now();
    oav_forma_alineaciones(pl->vigas, pl->vigas, alineaciones, NULL, CIERTO, pl);
    const double tAlin = ms(a, reloj::now());

    printf("floor: %d columns, %d beams, %d panels\n", l_longitud(pl->pilares), l_longitud(pl->vigas),
           l_longitud(pl->panyos));
    printf("  floor check                 %8.1f ms  (aim 1000 ms)\n", tCheck);
    printf("  spans of every column       %8.1f ms  (aim 200 ms)\n", tTramos);
    printf("  beam alignments chained     %8.1f ms  (%u alignments)\n", tAlin, (unsigned)arr_GetNumElementos(alineaciones));
    pl_borra(pl);

    // Growth of the check with the beams (the columns and panels in step).
    const int tamanyos[4] = {1000, 2000, 4000, 8000};
    double t[4];
    for (int k = 0; k < 4; k++) {
        // About 2.5 beams a column, rounded up to a whole square grid: 1,000 beams give lado 20
        // (400 columns), 2,000 give 29 (841).
        const int lado = (int)std::ceil(std::sqrt(tamanyos[k] / 2.5));
        // The previous lines go first, on the first pass those of the 45 grid; the floor built on
        // them has already been deleted.
        libera_lineas(&vdefObra);
        lineas_de_pilares(&vdefObra, lado);
        planta_uni_t *g = construye(&vdefObra, lado, tamanyos[k], tamanyos[k] * 3 / 5);
        // Three panels to five beams, the same proportion as 3,000 to 5,000 in the large floor.
        t[k] = comprueba(g);
        pl_borra(g);
        printf("  check of %5d beams        %8.1f ms", tamanyos[k], t[k]);
        // Each size doubles the one before, so the base 2 logarithm of the time ratio is the
        // growth exponent: twice the time gives 1.00, four times gives 2.00. The first size has
        // nothing to compare with.
        if (k > 0) printf("  (exponent %.2f)", std::log(t[k] / t[k - 1]) / std::log(2.0));
        printf("\n");
    }
    libera_lineas(&vdefObra);
    // The aims are only printed; a slow run still ends with 0.
    return 0;
}
