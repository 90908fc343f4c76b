// dlgpant.cpp - the mesh of a shear-wall leg for its finite-element view.
#define MODULO_FUENTE "dlgpant (ENTPIL2)"
#define DLGPANT_CATALOGO_MUROS "/usr/VELK/BRALDEN/ARMADO2D"
#define DLGPANT_TEXTO_SIN_RESULTADOS 194

#include "dlgpant.h"

#include <cmath>

#include "acciones.h"
#include "dlginfo.h"
#include "entpil.h"
#include "selobra.h"
#include "esftrian.h"
#include "obramsg.h"
#include "obranom.h"
#include "obrapath.h"
#include "velkdir.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Gathers the results of one mesh node over the numHip hypotheses, laid end to end in hypothesis
// order: 6 displacements and 8 forces for each. With 2 hypotheses the arrays hold 12 and 16
// values, and the forces of hypothesis 1 start at index 8. Both arrays are handed to the node and
// not freed here.
nudo_muro *dlgpant_nudo(uint16_t numHip, const datosPant_t *d, uint16_t planta, uint16_t fila, uint16_t columna,
                         double x, double z)
{
    array_t *desp = arr_Crear(0, elem_DOUBLE, 0), *esf = arr_Crear(0, elem_DOUBLE, 0);
    for (uint16_t h = 0; h < numHip; h++) {
        double v[8];
        lpant_desplazamientos(d, planta, h, 1.0, numHip, fila, columna, v);
        for (int i = 0; i < 6; i++) arr_AnyadirDouble(desp, v[i]);
        lpant_esfuerzos(d, planta, h, 1.0, numHip, fila, columna, v);
        for (int i = 0; i < 8; i++) arr_AnyadirDouble(esf, v[i]);
    }
    return esftrian_crea_nudo(planta, 0, desp, esf, x, z, 0, 0);
}

// Turns three corners, given as coordinates in e and as (row, column) in pos, into a triangle made
// by the walls' service. The two tables must list the corners in the same order. The result is
// NULL when the service's slot is empty.
struct triangulo_mef2d *dlgpant_triangulo(const datosPant_t *d, uint16_t planta, const double e[3][2],
                                          const uint16_t pos[3][2], uint32_t base)
{
    const entpil_servicios_t *s = entpil_servicios();
    if (s->mef2d_crea_triangulo == NULL) return NULL;
    double medios[3][2];
    int32_t nudos[3];
    for (int i = 0; i < 3; i++) {
        // Midpoint i lies on the side from corner i to the next, and the last side wraps back to
        // corner 0. Corners (0,0), (2,0), (0,2) give midpoints (1,0), (1,1), (0,1).
        int j = (i + 1) % 3;
        medios[i][0] = (e[i][0] + e[j][0]) / 2.0;
        medios[i][1] = (e[i][1] + e[j][1]) / 2.0;
        // Nodes are numbered row by row, with numTriang_x + 1 of them in a row, after the base
        // nodes of the floors below. With 4 divisions and base 15, row 1, column 2 is node 15 + 5
        // + 2 = 22.
        nudos[i] = (int32_t)(base + (uint32_t)pos[i][0] * (d->numTriang_x + 1u) + pos[i][1]);
    }
    return s->mef2d_crea_triangulo(planta, e[0][0], e[0][1], e[1][0], e[1][1], e[2][0], e[2][1], medios, nudos[0],
                                   nudos[1], nudos[2], NULL);
}

// Takes a void pointer so that arr_DestruirPunteros can call it on each element. The triangle goes
// back to the service that made it, and a null element is passed over.
void dlgpant_libera_triangulo(void *triangulo)
{
    const entpil_servicios_t *s = entpil_servicios();
    if (triangulo != NULL && s->mef2d_libera_triangulo != NULL)
        s->mef2d_libera_triangulo((struct triangulo_mef2d *)triangulo);
}

// Builds the mesh floor by floor: first the floor's grid of nodes, then two triangles for each
// cell. The three arrays are created before the early return, so the caller has arrays to destroy
// even when the leg has no divisions.
void dlgpant_malla(uint16_t numHip, const datosPant_t *d, array_t **triangulos, array_t **nudos, array_t **espesores)
{
    ASERTO(d->numTriang_x % 2 == 0);
    *triangulos = arr_Crear(0, elem_PUNTERO, 0);
    *nudos = arr_Crear(0, elem_PUNTERO, 0);
    *espesores = arr_Crear(0, elem_DOUBLE, 0);
    uint16_t nx = d->numTriang_x;
    if (nx == 0) return;
    double L = hypot(d->x2 - d->x1, d->y2 - d->y1), dx = L / nx;
    for (uint16_t i = 0; i < d->numPlantas; i++) {
        const datos_planta_pant_t *dp = &d->datosPlanta[i];
        uint16_t ny = dp->numTriang_y;
        ASERTO(ny % 2 == 0);
        if (ny == 0) continue;
        double dz = (dp->z2 - dp->z1) / ny;
        // Read before this floor adds its nodes, so it is the number of the floor's first node.
        // Floors do not share nodes: the top row of one and the bottom row of the next are
        // separate entries at the joint. With nx = 4 and ny = 2 a floor adds 3 x 5 = 15 nodes, and
        // the next floor's base is 15 higher.
        uint32_t b = arr_GetNumElementos(*nudos);
        arr_AnyadirDouble(*espesores, dp->espesorIzq + dp->espesorDer);
        // The limits are inclusive, since ny divisions need ny + 1 rows. Rows go outside and
        // columns inside; the node numbers worked out in dlgpant_triangulo depend on this order.
        for (uint16_t j = 0; j <= ny; j++)
            for (uint16_t k = 0; k <= nx; k++)
                arr_AnyadirPuntero(*nudos, dlgpant_nudo(numHip, d, i, j, k, d->x1 + k * dx, dp->z1 + j * dz));
        for (uint16_t j = 0; j < ny; j++)
            for (uint16_t k = 0; k < nx; k++) {
                double v = d->x1 + k * dx, u = dp->z1 + j * dz;
                const double BI[2] = {v, u}, BD[2] = {v + dx, u}, AD[2] = {v + dx, u + dz}, AI[2] = {v, u + dz};
                const uint16_t bi[2] = {j, k}, bd[2] = {j, (uint16_t)(k + 1)}, ad[2] = {(uint16_t)(j + 1), (uint16_t)(k + 1)},
                               ai[2] = {(uint16_t)(j + 1), k};
                // The diagonal alternates like a chessboard, so the diagonals meet at nodes whose
                // row plus column is odd: cells (0,0) and (0,1) both have theirs ending at node
                // (0,1). In both cases the corners of each triangle run anticlockwise for positive
                // dx and dz.
                if ((j + k) % 2 == 1) {   // bottom-left to top-right
                    const double e1[3][2] = {{BI[0], BI[1]}, {BD[0], BD[1]}, {AD[0], AD[1]}};
                    const uint16_t p1[3][2] = {{bi[0], bi[1]}, {bd[0], bd[1]}, {ad[0], ad[1]}};
                    const double e2[3][2] = {{BI[0], BI[1]}, {AD[0], AD[1]}, {AI[0], AI[1]}};
                    const uint16_t p2[3][2] = {{bi[0], bi[1]}, {ad[0], ad[1]}, {ai[0], ai[1]}};
                    arr_AnyadirPuntero(*triangulos, dlgpant_triangulo(d, i, e1, p1, b));
                    arr_AnyadirPuntero(*triangulos, dlgpant_triangulo(d, i, e2, p2, b));
                } else {                  // bottom-right to top-left
                    const double e1[3][2] = {{BI[0], BI[1]}, {BD[0], BD[1]}, {AI[0], AI[1]}};
                    const uint16_t p1[3][2] = {{bi[0], bi[1]}, {bd[0], bd[1]}, {ai[0], ai[1]}};
                    const double e2[3][2] = {{BD[0], BD[1]}, {AD[0], AD[1]}, {AI[0], AI[1]}};
                    const uint16_t p2[3][2] = {{bd[0], bd[1]}, {ad[0], ad[1]}, {ai[0], ai[1]}};
                    arr_AnyadirPuntero(*triangulos, dlgpant_triangulo(d, i, e1, p1, b));
                    arr_AnyadirPuntero(*triangulos, dlgpant_triangulo(d, i, e2, p2, b));
                }
            }
    }
}

void dlgpant_muestra(obra_t *obra, uint16_t pantalla, uint16_t lado)
{
    ASERTO(pantalla < obra->pantallas->numGeoUsadas);
    if (pantalla >= obra->pantallas->numGeoUsadas) return;
    const entpil_servicios_t *srv = entpil_servicios();
    // The three slots are checked together before anything is read or built, so triangles are not
    // created without the means to show and free them.
    if (srv->mef2d_crea_triangulo == NULL || srv->mef2d_libera_triangulo == NULL || srv->mef2d_ver_resultados == NULL) {
        di_DlogInfo("%s", SELOBRA_NO_DISPONIBLE);   // the walls' view is not in this program
        return;
    }
    // the results file read below stops the program when it is missing or
    // holds not even its header: a job without it is told so, nothing read
    char *rutaDep = opath_fichero_obra_tmp(obra->nombre, ".DEP");
    const BOOL sinResultados = rutaDep == NULL || !opath_existe_fichero_obra_tmp(obra->nombre, ".DEP") ||
                               vdir_longitud_fichero(rutaDep) < 4;
    cad_libera(rutaDep);
    if (sinResultados) {
        // The path is built again because the first copy has been freed; this one serves the
        // message alone.
        char *ruta = opath_fichero_obra_tmp(obra->nombre, ".DEP");
        const char *t = msg_texto(DLGPANT_CATALOGO_MUROS, DLGPANT_TEXTO_SIN_RESULTADOS);
        di_DlogInfo(t != NULL ? t : "%s", ruta != NULL ? ruta : "");
        cad_libera(ruta);
        return;
    }
    datosPant_t d;
    lpant_lee(obra, pantalla, lado, &d, CIERTO, CIERTO, CIERTO);
    uint16_t numHip = obcmb_numHipFrontTotal(obra->datosCalc);
    array_t *triangulos, *nudos, *espesores;
    dlgpant_malla(numHip, &d, &triangulos, &nudos, &espesores);
    double L = hypot(d.x2 - d.x1, d.y2 - d.y1);
    ASERTO(L > 0.001);
    // Direction cosines of the leg in plan: from (0,0) to (3,4) they are 0.6 and 0.8. A leg of 1
    // mm or less is given the x direction, which avoids dividing by zero. They are taken here
    // because the leg's data is released next.
    double c = L > 0.001 ? (d.x2 - d.x1) / L : 1.0, s = L > 0.001 ? (d.y2 - d.y1) / L : 0.0;
    lpant_libera(&d);

    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    uint16_t numReal = obcmb_numHipRealTotal(obra->datosCalc);
    for (uint16_t h = 0; h < numReal; h++) {
        char *n = obra_nombre_hipotesis(obra, h);
        // A hypothesis without a name still adds an empty entry, so position h in the list remains
        // hypothesis h.
        arr_AnyadirCADENA(nombres, n != NULL ? n : "");
        if (n != NULL) cad_libera(n);
    }

    char *pant = obramsg_texto("#1196#"), *ld = obramsg_texto("#1270#");
    const char *ref = obra->pantallas->geoUsada[pantalla].pantUsada.ref;
    char *titulo = cad_formato("%s: %s, %s: %d", pant, ref != NULL ? ref : "", ld, (int)lado);
    msg_libera(pant);
    msg_libera(ld);

    srv->mef2d_ver_resultados(titulo, triangulos, nudos, espesores, obra->datosCalc, obra->sismo, nombres, c, s,
                              FALSO);

    // The mesh, names and title are released as soon as the view's call returns, so the view must
    // not keep pointers to them.
    cad_libera(titulo);
    arr_Destruir(nombres);
    // Triangles and nodes come from different makers, so each array is destroyed with its own
    // release function.
    arr_DestruirPunteros(triangulos, dlgpant_libera_triangulo);
    arr_DestruirPunteros(nudos, esftrian_libera_nudo);
    arr_Destruir(espesores);
}
