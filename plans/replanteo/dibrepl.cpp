// dibrepl.cpp - the setting-out overlay (see dibrepl.h).
#define MODULO_FUENTE "dibrepl"
#include "dibrepl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "contornosrep.h"
#include "dcpcapa.h"
#include "polig2d.h"
#include "replant.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkspy.h"
#include "vburbuja.h"
#include "vplan.h"
#include "vplan_primitivas.h"

// Adds the setting-out overlay to a plot file that already exists: lines with their names and
// dimension chains, then contours, columns, dimension lines and beam faces as the caller's
// switches ask. replant_dibuja_replanteo checks that the file ends in a complete trailer, opens it
// for update and calls each step with the same output. The lines must be drawn first, because that
// step marks the ones the plan uses and fills the two chains of positions that are handed to a
// later step.
#define REPLANT_DEPURACION "/usr/VELK/TEMPORAL/REPLANT.TMP"

namespace {

// Whether the plot file ends in its trailer: the end code, the block table
// and the block count with the highest layer.
BOOL termina_en_cola(const char *fichero)
{
    if (fichero == NULL || !vdir_existe_fichero(fichero)) return FALSO;
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(fichero, sistema, sizeof sistema);
    FILE *f = fopen(sistema, "rb");
    if (f == NULL) return FALSO;
    BOOL bien = FALSO;
    unsigned char b[3];
    if (fseek(f, 0, SEEK_END) == 0) {
        const long longitud = ftell(f);
        // Four bytes are the shortest trailer: the end code, an empty block table, two bytes of
        // count and one of layer.
        if (longitud >= 4 && fseek(f, longitud - 3, SEEK_SET) == 0 && fread(b, 1, 3, f) == 3) {
            // The count is stored low byte first. The third byte, the highest layer, is read but
            // plays no part in the check.
            const long bloques = (long)(b[0] | (b[1] << 8));
            // Eight bytes a block plus the four fixed ones: with 1000 bytes and 3 blocks the end
            // code must be at 1000 - 24 - 4 = 972. A count too large for the file makes this
            // negative and the file is rejected.
            const long fin = longitud - 8 * bloques - 4;
            unsigned char codigo = 0;
            bien = fin >= 0 && fseek(f, fin, SEEK_SET) == 0 && fread(&codigo, 1, 1, f) == 1 && codigo == 0xFF;
        }
    }
    fclose(f);
    return bien;
}

const char *palabra_vertice(int32_t tipo)
{
    switch (tipo) {
    case 0: return "viga";
    case 1: return "ESQ_pilar";
    case 2: return "CARA_pilar";
    default: ERROR_INTERNO(); return "viga";
    }
}

void graba_lista(FILE *f, const listaContornos_t *lista)
{
    // A missing list is written as one with no contours, so the output keeps its two sections.
    const int n = lista != NULL && lista->contorno != NULL ? lista->numContornos : 0;
    fprintf(f, "%d;\t num contornos\n", n);
    for (int i = 0; i < n; i++) {
        const poligonoReplanteo_t &p = lista->contorno[i];
        const int nv = p.vertice != NULL ? p.numVertices : 0;
        fprintf(f, "%d, %s\n", nv, p.esContorno ? "CONTORNO" : "HUECO");
        for (int k = 0; k < nv; k++) {
            const verticeReplanteo_t &v = p.vertice[k];
            // Vertices of type 0 belong to no column and show -1 in place of the column number.
            fprintf(f, "%-7g, %-7g, %2d, %s\n", v.x, v.y, v.tipoVertice == 0 ? -1 : (int)v.pilar,
                    palabra_vertice(v.tipoVertice));
        }
    }
}

// One dimension of a beam face pair along x (enX) or y: the point farther
// from its nearest used line, to that line.
void acota_par(vplan_salida_t *salida, double px, double py, double qx, double qy, BOOL enX, int32_t escala,
               const lineasReplanteo_t *lineas, opcCota_t *opc)
{
    const uint32_t num = enX ? lineas->numVerticales : lineas->numHorizontales;
    const lineaReplanteo_t *l = enX ? lineas->verticales : lineas->horizontales;
    double dp = 0, dq = 0;
    const int32_t kp = replant_linea_mas_cercana(enX ? px : py, num, l, &dp);
    const int32_t kq = replant_linea_mas_cercana(enX ? qx : qy, num, l, &dq);
    // Slightly under one displayed step: with a resolution of 0.01, a face 0.0095 from its line
    // counts as being on it, and one at 0.01 is still dimensioned.
    const double tol = 0.99 * replant_resolucion_cota(opc);
    // One face on its line is enough to leave the whole pair without a dimension.
    if ((kp >= 0 && tol >= dp) || (kq >= 0 && tol >= dq)) return;   // a face on its line
    if (kp < 0 && kq < 0) return;
    BOOL usaP;
    // The farther face is the one dimensioned, the first on a tie; the other face's coordinate
    // goes along in the call as the reference for the side.
    if (kp >= 0 && kq >= 0) usaP = dq <= dp;
    else usaP = kp >= 0;
    if (enX) {
        if (usaP) replant_cota_x(salida, px, py, qy, escala, lineas, opc);
        else replant_cota_x(salida, qx, qy, py, escala, lineas, opc);
    } else {
        if (usaP) replant_cota_y(salida, px, py, qx, escala, lineas, opc);
        else replant_cota_y(salida, qx, qy, px, escala, lineas, opc);
    }
}

// One direction's lines, names and chain.
void dibuja_direccion(vplan_salida_t *salida, uint32_t num, const lineaReplanteo_t *lineas, BOOL horizontales,
                      double xA, double xB, double xC, double yA, double yB, double yC, opcCota_t *opc,
                      int32_t escala, Plg2D *cadena)
{
    for (uint32_t i = 0; lineas != NULL && i < num; i++) {
        const lineaReplanteo_t &l = lineas[i];
        if (!l.usada) continue;
        const double c = l.posicion / escala;
        // Set again for every line, because drawing a name changes the current layer.
        dcpcapa_activa_capa(salida, &opc->capaEjes);
        if (horizontales) {
            // The chain is kept in model metres and replant_acota_poligono divides by the scale,
            // so the drawing coordinate is multiplied here: xA = 2 at scale 50 is stored as 100
            // and drawn at 2.
            if (cadena != NULL) Plg2D_AnyadePunto(cadena, escala * xA, l.posicion);
            vplan_linea(salida, xC, c, xB, c);
        } else {
            if (cadena != NULL) Plg2D_AnyadePunto(cadena, l.posicion, escala * yB);
            vplan_linea(salida, c, yA, c, yC);
        }
        if (l.nombre != NULL && l.nombre[0] != '\0') {
            dcpcapa_activa_capa(salida, &opc->capaNombres);
            vplan_texto_en_burbuja(salida, l.nombre, horizontales ? xC : c, horizontales ? c : yC,
                                   horizontales ? 6 : 2, opc->altoNombre, opc->anchoNombre, 1, 0,
                                   opc->capaEjes.letra);
        }
    }
    // One line alone leaves no distance to show. The call may also drop vertices from the chain,
    // and the caller's later steps see it in that state.
    if (cadena != NULL && Plg2D_GetNumPuntos(cadena) >= 2)
        replant_acota_poligono(salida, cadena, NULL, NULL, escala, opc->sepTextoEjes, opc->radioEjes, opc->altoTexto,
                               opc->anchoTexto, (int16_t)opc->unidadCota, (int16_t)opc->decimalesCota,
                               &opc->capaCotas, &opc->capaTextos, NULL);
}

}   // namespace

uint32_t replant_marca_usadas(uint32_t num, lineaReplanteo_t *l, double *lo, double *hi, int32_t escala)
{
    uint32_t usadas = 0;
    if (l == NULL || escala <= 0) return 0;
    for (uint32_t i = 0; i < num; i++) {
        // The limits are in drawing units, so positions are scaled before any comparison.
        const double c = l[i].posicion / escala;
        BOOL usar = l[i].usada || (*lo <= c && c <= *hi);
        if (!usar && c > *hi) {
            const double previa = i > 0 ? l[i - 1].posicion / escala : 0;
            // Takes the first line past the upper limit if it is no farther from it than the
            // previous line is on the inner side: with the limit at 10 and lines at 7 and 12, 2 <=
            // 3 and 12 is used. This relies on the lines being in ascending order.
            usar = i == 0 || (previa < *hi && c - *hi <= *hi - previa);
        }
        if (!usar && c < *lo) {
            const double siguiente = i + 1 < num ? l[i + 1].posicion / escala : 0;
            // The mirror rule for the lower limit, looking at the next line: with the limit at 5
            // and lines at 3 and 8, 2 <= 3 and the line at 3 is used.
            usar = i + 1 == num || (siguiente > *lo && *lo - c <= siguiente - *lo);
        }
        if (!usar) continue;
        l[i].usada = 1;
        usadas++;
        // Widening the range makes the drawn lines reach all the marked ones. It also stops a run:
        // once 12 is the upper limit, a line at 15 finds its previous one no longer inside.
        if (c < *lo) *lo = c;
        if (c > *hi) *hi = c;
    }
    return usadas;
}

void replant_dibuja_lineas(vplan_salida_t *salida, lineasReplanteo_t *lineasGrupo, const replant_limites_t *limites,
                           opcCota_t *opc, int32_t escala, Plg2D *polCotasH, Plg2D *polCotasV)
{
    if (salida == NULL || lineasGrupo == NULL || limites == NULL || opc == NULL || escala <= 0) return;
    // The plan limits are integers in ten-thousandths of a drawing unit.
    double y0 = limites->ymin / 10000.0, y1 = limites->ymax / 10000.0;
    double x0 = limites->xmin / 10000.0, x1 = limites->xmax / 10000.0;
    // Both directions are marked before any extent is computed, because the horizontal lines run
    // as far as the used vertical ones need, and the other way round.
    replant_marca_usadas(lineasGrupo->numHorizontales, lineasGrupo->horizontales, &y0, &y1, escala);
    replant_marca_usadas(lineasGrupo->numVerticales, lineasGrupo->verticales, &x0, &x1, escala);
    // Names go above the vertical lines and to the left of the horizontal ones, so just yC and xC
    // carry the extra length.
    const double yA = y0 - opc->prolongacion, yB = y1 + opc->prolongacion, yC = yB + opc->prolongacionNombre;
    const double xA = x0 - opc->prolongacion, xC = xA - opc->prolongacionNombre, xB = x1 + opc->prolongacion;
    dibuja_direccion(salida, lineasGrupo->numHorizontales, lineasGrupo->horizontales, CIERTO, xA, xB, xC, yA, yB, yC,
                     opc, escala, polCotasH);
    dibuja_direccion(salida, lineasGrupo->numVerticales, lineasGrupo->verticales, FALSO, xA, xB, xC, yA, yB, yC, opc,
                     escala, polCotasV);
}

void replant_acota_vigas(vplan_salida_t *salida, const listaVigas_t *listaVigas, int32_t escala,
                         const lineasReplanteo_t *lineasGrupo, opcCota_t *opc)
{
    if (salida == NULL || listaVigas == NULL || listaVigas->viga == NULL || lineasGrupo == NULL || opc == NULL)
        return;
    BOOL dicho = FALSO;
    for (int v = 0; v < listaVigas->numVigas; v++) {
        const caraViga_t &a = listaVigas->viga[v].cara[0], &b = listaVigas->viga[v].cara[1];
        const double la = std::hypot(a.x2 - a.x1, a.y2 - a.y1), lb = std::hypot(b.x2 - b.x1, b.y2 - b.y1);
        // Skipped when both faces are too short; with one usable face the beam is still treated.
        if (la < 0.1 && lb < 0.1) continue;
        const double ca = la > 0 ? (a.x2 - a.x1) / la : 1, sa = la > 0 ? (a.y2 - a.y1) / la : 0;
        // A face without length borrows the direction of the other, so it doesn't raise the
        // warning below.
        const double cb = lb > 0 ? (b.x2 - b.x1) / lb : ca, sb = lb > 0 ? (b.y2 - b.y1) / lb : sa;
        // The sine of the angle between the faces. The warning is given once a call, for the first
        // such beam, and the dimensions are drawn all the same.
        if (std::fabs(ca * sb - sa * cb) >= 0.001 && !dicho) {
            aviso_interno("Las caras de la viga %d no son paralelas: se acotan como si lo fueran", FALSO, v + 1);
            dicho = CIERTO;
        }
        // The first face's direction decides for both. At 60 degrees the cosine is 0.5 and the
        // sine 0.87, so the beam is dimensioned along x and not along y.
        if (std::fabs(ca) < 0.7) {   // a steep beam: along x
            // On a slanted beam the distance to a line changes along its length, so both ends are
            // dimensioned; on a vertical one the midpoints are enough.
            if (std::fabs(ca) >= 0.001) {
                acota_par(salida, a.x1, a.y1, b.x1, b.y1, CIERTO, escala, lineasGrupo, opc);
                acota_par(salida, a.x2, a.y2, b.x2, b.y2, CIERTO, escala, lineasGrupo, opc);
            } else {
                acota_par(salida, (a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, CIERTO,
                          escala, lineasGrupo, opc);
            }
        }
        if (std::fabs(sa) < 0.7) {   // a flat beam: along y
            if (std::fabs(sa) >= 0.001) {
                acota_par(salida, a.x1, a.y1, b.x1, b.y1, FALSO, escala, lineasGrupo, opc);
                acota_par(salida, a.x2, a.y2, b.x2, b.y2, FALSO, escala, lineasGrupo, opc);
            } else {
                acota_par(salida, (a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, FALSO,
                          escala, lineasGrupo, opc);
            }
        }
    }
}

BOOL replant_graba_depuracion(const listaContornos_t *listaContornos, const listaContornos_t *listaAcotar)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(REPLANT_DEPURACION, sistema, sizeof sistema);
    FILE *f = fopen(sistema, "w");
    if (f == NULL) return FALSO;
    graba_lista(f, listaContornos);
    graba_lista(f, listaAcotar);
    // Read before closing, as the stream can't be queried afterwards.
    const BOOL bien = !ferror(f);
    // fclose stands first so that the file is closed even after a write error; its own result
    // counts because buffered text may fail to be written at that moment.
    return fclose(f) == 0 && bien;
}

BOOL replant_dibuja_replanteo(const char *fichero, const char *texto, obra_t *obra, int16_t planta,
                              const replant_limites_t *limites, int16_t punto_fijo_pilares, int16_t pos_pilares,
                              void *paso, int16_t dim_pilares, int16_t contornos, int16_t pos_contornos,
                              int16_t pos_huecos, int16_t dim_huecos, int16_t lineas_acotacion, int16_t filos_vigas,
                              int32_t escala, lineasReplanteo_t *lineasGrupo, opcCota_t *opc,
                              listaContornos_t *listaContornos, listaContornos_t *listaAcotar,
                              listaVigas_t *listaVigas, void *paso2,
                              pil_anade_cotas_de_pilares_t pil_anade_cotas_de_pilares)
{
    // The dump comes before the plot file is checked, so it is written even when the overlay is
    // refused. Its result doesn't affect the drawing.
    if (getenv("ENPRUEBA") != NULL && listaContornos != NULL && listaAcotar != NULL)
        replant_graba_depuracion(listaContornos, listaAcotar);
    // Checked before opening for update, so an incomplete plot is left as it was.
    if (!termina_en_cola(fichero)) {
        aviso_interno("El fichero de dibujo %s no est\xA0 completo: no se dibuja su replanteo", FALSO,
                      fichero != NULL ? fichero : "");
        return FALSO;
    }
    // The mode keeps the existing contents, to which the overlay is added.
    vplan_salida_t *salida = vplan_crea_salida_fichero(fichero, "r+b");
    if (salida == NULL) return FALSO;
    replant_reinicia_capas(opc);
    // Both start empty, are filled by the next call and have to last until the dimension lines are
    // drawn; they are freed at the end.
    Plg2D *polCotasH = Plg2D_Crea(), *polCotasV = Plg2D_Crea();
    replant_dibuja_lineas(salida, lineasGrupo, limites, opc, escala, polCotasH, polCotasV);
    // This switch governs the whole block: without it the position and size switches of contours
    // and holes have no effect here.
    if (contornos) {
        if (listaContornos != NULL)
            replant_acota_contornos(salida, contornos, pos_contornos, pos_huecos, dim_huecos, escala, lineasGrupo, opc,
                                    listaContornos);
        else
            aviso_interno("%s", FALSO, "Faltan los contornos de la planta: no se acotan");
    }
    if (pos_pilares || punto_fijo_pilares) {
        // The column step arrives as a function pointer and may be absent; that gives a warning
        // and the rest of the overlay goes on.
        if (pil_anade_cotas_de_pilares != NULL)
            pil_anade_cotas_de_pilares(salida, texto, obra, planta, punto_fijo_pilares, pos_pilares, paso, dim_pilares,
                                       pos_contornos, pos_huecos, escala, lineasGrupo, opc, listaContornos, paso2);
        else
            aviso_interno("%s", FALSO, "Cotas de pilares no disponibles en esta versi\xA2n");
    }
    if (lineas_acotacion && listaAcotar != NULL)
        replant_acota_lineas(salida, listaAcotar, polCotasH, polCotasV, opc, escala);
    if (filos_vigas && listaVigas != NULL) replant_acota_vigas(salida, listaVigas, escala, lineasGrupo, opc);
    Plg2D_Libera(polCotasH);
    Plg2D_Libera(polCotasV);
    vplan_cierra_salida(salida);
    // CIERTO means that the plot was opened and the steps were run; a step left out with a warning
    // doesn't change it.
    return CIERTO;
}
