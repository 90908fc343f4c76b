// lincota.cpp - the column and shear-wall marks of a setting-out drawing.
#define MODULO_FUENTE "lincota"
#include "lincota.h"

#include <cmath>
#include <vector>

#include "cotas.h"
#include "dcpcapa.h"
#include "geoobra.h"
#include "obra.h"
#include "obrapil.h"
#include "polig2d.h"
#include "veassert.h"
#include "vplan.h"

namespace {

// Whether an element of the first floor / floor count / start group and
// base stands on floor planta (see the head).
bool en_planta(int16_t planta, uint16_t primera, uint16_t num, uint16_t gpi, char base)
{
    // For a negative floor the floor range is not looked at: only the start group or the base
    // decides.
    if (planta < 0) return gpi == 0 || base == 'C';
    // Both ends count: first floor 3 with floor count 2 covers floors 3, 4 and 5, and a count of 0
    // still covers the first floor. The operands are promoted to int, so the sum cannot wrap.
    return planta >= primera && planta <= primera + num;
}

// Turns (x, y) about the origin by giro radians, from the x axis towards the y axis: (1, 0) turned
// by pi/2 gives (0, 1).
void gira(double x, double y, double giro, double *gx, double *gy)
{
    const double c = std::cos(giro), s = std::sin(giro);
    *gx = x * c - y * s;
    *gy = x * s + y * c;
}

// The warnings of one call, each kind once.
struct Avisos {
    // One object is passed by reference through all the walls of a call, so a second wall with the
    // same trouble is skipped without a message.
    bool sinVecinos = false, sinAnchos = false, sinTipo = false;
};

// Gathers the column's points and their fixing kinds in three parallel vectors, two entries for
// the corners or one for the reference point, so that a single loop marks and dimensions both
// cases. The caller has already checked that the column stands on the floor.
void cotas_pilar(vplan_salida_t *salida, const obra_t *obra, uint16_t i, int16_t planta, int16_t punto_fijo,
                 int16_t pos, bool esquinas, int32_t escala, const lineasReplanteo_t *lineas, opcCota_t *opc)
{
    const pilar_t &p = obra->pilar[i];
    std::vector<double> px, py;
    std::vector<int32_t> tipo;
    if (esquinas && p.numPlantas > 0) {
        // Index of the section among the column's floors. The floor test admits one floor more
        // than numPlantas, so the top one takes the last section: first floor 2 with 3 floors
        // gives k = 3 on floor 5, lowered to 2.
        int k = planta < 0 ? 0 : planta - p.primeraPlanta;
        if (k >= p.numPlantas) k = p.numPlantas - 1;
        if (k < 0) k = 0;
        double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
        obra_esquinas_pilar_planta(obra, i, (uint16_t)(p.primeraPlanta + k), x, y);
        px = {x[0], x[2]};
        py = {y[0], y[2]};
        tipo = {1, 1};
    } else {
        // The point number indexes the job's table and has to be checked before the coordinates
        // are read. A column that fails gets no mark and no message.
        if (obra->puntos == NULL || p.punto >= obra->puntos->PunBase.numero) return;
        double x = 0, y = 0;
        cota_xy_punto(p.punto, &obra->puntos->PunBase, &x, &y);
        px = {x};
        py = {y};
        tipo = {p.fijacion + 1};
    }
    for (size_t k = 0; k < px.size(); k++) {
        double ox = px[k], oy = py[k];
        replant_direccion_punto_fijo(px[k], py[k], tipo[k], p.giro, &ox, &oy);
        if (punto_fijo) replant_marca_punto(salida, px[k], py[k], opc, escala);
        if (pos) replant_cotas_punto(salida, px[k], py[k], ox, oy, escala, lineas, opc);
    }
}

// Brings the type's vertices to their place in the plan, then visits each vertex once: its edges
// decide which dimensions it gets, and the edges that start there get their width line on the way.
// The mark and the position dimensions follow, once all neighbours are known.
void cotas_pantalla(vplan_salida_t *salida, const obra_t *obra, uint16_t i, int16_t planta, int16_t punto_fijo,
                    int16_t pos, int16_t anchos, int16_t referencia, int32_t escala, const lineasReplanteo_t *lineas,
                    opcCota_t *opc, Avisos &avisos)
{
    const geoObra_t *go = obra->pantallas;
    const geoUsada_t &gu = go->geoUsada[i];
    const pantUsada_t &u = gu.pantUsada;
    const char *ref = u.ref != NULL ? u.ref : "";
    // Both numbers index tables read further down. This comes before the floor test because the
    // wall's floors are held in its type, so such a wall is reported whatever floor is drawn.
    if (gu.geoTipo >= go->numGeoTipo || obra->puntos == NULL || u.punto >= obra->puntos->PunBase.numero) {
        if (!avisos.sinTipo) aviso_interno("La pantalla %s no tiene tipo o punto en la obra: no se marca", FALSO, ref);
        avisos.sinTipo = true;
        return;
    }
    const geo_t &g = go->geoTipo[gu.geoTipo];
    const pantalla_t *pt = geo_pantalla(&g);
    if (pt == NULL || !en_planta(planta, pt->primeraPlanta, pt->numPlantas, pt->gpi, u.cimentacion_o_apeo)) return;
    // With first floor 2, floors 2 and 3 both give index 0 and floor 4 gives 1.
    const int indice = planta < 0 || planta <= pt->primeraPlanta ? 0 : planta - pt->primeraPlanta - 1;
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
    cota_xy_punto(u.punto, &obra->puntos->PunBase, &x0, &y0);
    // The offset is turned by the wall's angle before it is added, so it is measured along the
    // wall's own axes.
    gira(u.desplazamiento_x, u.desplazamiento_y, u.giro, &dx, &dy);
    x0 += dx;
    y0 += dy;
    const uint16_t nv = g.PunBase.numero;
    // All the vertices are placed before the edge loop, which needs the far end of an edge even
    // when its number is higher than v.
    std::vector<double> vx(nv), vy(nv);
    for (uint16_t v = 0; v < nv; v++) {
        double x = 0, y = 0;
        cota_xy_punto(v, &g.PunBase, &x, &y);
        gira(x, y, u.giro, &vx[v], &vy[v]);
        vx[v] += x0;
        vy[v] += y0;
    }
    const cota_segs_t &segs = g.SegBase;
    // An end that is not a base point of this type, or is out of range, becomes -1, and its edge
    // is then passed over.
    const auto extremo = [&](const cota_ref_t &r) { return r.base && r.ind < nv ? (int)r.ind : -1; };
    for (uint16_t v = 0; v < nv; v++) {
        bool conX = true, conY = true;
        int vecinos = 0;
        double sx = 0, sy = 0;
        for (uint16_t s = 0; s < segs.numero; s++) {
            const int a = extremo(segs.lista[s].origen), b = extremo(segs.lista[s].extremo);
            if (a < 0 || b < 0 || (a != v && b != v)) continue;
            const int otro = a == v ? b : a;
            // Leaves one x dimension per vertical edge: between (4, 0) and (4, 3) the upper vertex
            // loses its own and the lower one keeps it. The next line does the same for y, keeping
            // the left vertex of a horizontal edge.
            if (std::fabs(vx[otro] - vx[v]) < 0.001 && vy[otro] < vy[v]) conX = false;
            if (std::fabs(vy[otro] - vy[v]) < 0.001 && vx[otro] < vx[v]) conY = false;
            sx += vx[otro];
            sy += vy[otro];
            vecinos++;
            // An edge is met from both of its vertices; drawing only from its origin gives it one
            // width line instead of two.
            if (!anchos || a != v) continue;
            const anchos_t *w = static_cast<const anchos_t *>(segs.lista[s].datos);
            if (w == NULL || indice >= w->numPlantas) {
                if (!avisos.sinAnchos)
                    aviso_interno("La pantalla %s no tiene anchos en su planta %d: no se acota su ancho", FALSO, ref,
                                  indice + 1);
                avisos.sinAnchos = true;
                continue;
            }
            const double izq = w->anchoIzq[indice] / 1000.0, der = w->anchoDer[indice] / 1000.0;
            const double ex = vx[b] - vx[a], ey = vy[b] - vy[a], L = std::hypot(ex, ey);
            // An edge of no length has no normal, and the next line divides by L.
            if (L <= 0.0) continue;
            // (nx, ny) is the unit normal to the left of a towards b. For an edge from (0, 0) to
            // (4, 0) it is (0, 1) and the midpoint is (2, 0), so widths of 150 and 100 give the
            // points (2, 0.15), (2, 0) and (2, -0.1).
            const double nx = -ey / L, ny = ex / L, mx = (vx[a] + vx[b]) / 2, my = (vy[a] + vy[b]) / 2;
            Plg2D *pol = Plg2D_Crea();
            Plg2D_AnyadePunto(pol, mx + nx * izq, my + ny * izq);
            if (izq != 0.0 && der != 0.0) Plg2D_AnyadePunto(pol, mx, my);
            Plg2D_AnyadePunto(pol, mx - nx * der, my - ny * der);
            replant_acota_linea(salida, pol, NULL, NULL, opc, escala, NULL);
            Plg2D_Libera(pol);
        }
        // Leaving here also keeps the averages below from dividing by zero.
        if (vecinos == 0) {
            if (!avisos.sinVecinos)
                aviso_interno("La pantalla %s tiene un v\x82rtice sin lados: no se marca", FALSO, ref);
            avisos.sinVecinos = true;
            continue;
        }
        const double ox = sx / vecinos, oy = sy / vecinos;
        if (punto_fijo) replant_marca_punto(salida, vx[v], vy[v], opc, escala);
        if (pos && conX) replant_cota_x(salida, vx[v], vy[v], oy, escala, lineas, opc);
        if (pos && conY) replant_cota_y(salida, vx[v], vy[v], ox, escala, lineas, opc);
    }
    if (referencia) {
        // The wall's own point (the one it is placed by, the same on every
        // floor), dimensioned as a point; a DXF drawing is in model units.
        double rx = 0, ry = 0, ox = 0, oy = 0;
        // Read again without the turned offset that x0 and y0 carry.
        cota_xy_punto(u.punto, &obra->puntos->PunBase, &rx, &ry);
        replant_direccion_punto_fijo(rx, ry, 1, u.giro, &ox, &oy);
        const int32_t k = vplan_salida(salida);
        replant_cotas_punto(salida, rx, ry, ox, oy, k == SALIDA_DXF_2D || k == SALIDA_DXF_3D ? 1 : escala, lineas,
                            opc);
    }
}

}   // namespace

void pil_anade_cotas_de_pilares(vplan_salida_t *salida, const char *, obra_t *obra, int16_t planta,
                                int16_t punto_fijo_pilares, int16_t pos_pilares, void *paso, int16_t dim_pilares,
                                int16_t, int16_t, int32_t escala, lineasReplanteo_t *lineasGrupo, opcCota_t *opc,
                                listaContornos_t *, void *paso2)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || opc == NULL || escala <= 0) return;
    // The width lines and the reference marks hang on this too: their flags alone draw nothing.
    if (!punto_fijo_pilares && !pos_pilares) return;   // nothing asked: no mark
    dcpcapa_activa_capa(salida, &opc->capaCotas);       // marks and leaders with the dimensions
    const bool esquinas = paso != NULL && *static_cast<const int16_t *>(paso) != 0;
    const int16_t referencia = paso2 != NULL ? *static_cast<const int16_t *>(paso2) : 0;
    Avisos avisos;
    for (uint16_t i = 0; i < obra->numPilares && obra->pilar != NULL; i++) {
        const pilar_t &p = obra->pilar[i];
        // Columns are filtered here, walls inside cotas_pantalla, because a column carries its
        // floors itself.
        if (!en_planta(planta, p.primeraPlanta, p.numPlantas, p.gpi, p.cimentacion_o_apeo)) continue;
        cotas_pilar(salida, obra, i, planta, punto_fijo_pilares, pos_pilares, esquinas, escala, lineasGrupo, opc);
    }
    const geoObra_t *go = obra->pantallas;
    for (uint16_t i = 0; go != NULL && go->geoUsada != NULL && i < go->numGeoUsadas; i++)
        cotas_pantalla(salida, obra, i, planta, punto_fijo_pilares, pos_pilares, dim_pilares, referencia, escala,
                       lineasGrupo, opc, avisos);
}
