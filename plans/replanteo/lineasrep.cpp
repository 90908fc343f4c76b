// lineasrep.cpp - setting-out lines and dimension options (see lineasrep.h).
#define MODULO_FUENTE "lineasrep"
#include "lineasrep.h"

#include <cmath>
#include <cstring>

#include "descapa.h"
#include "plumytam.h"
#include "polig2d.h"
#include "replant.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan_primitivas.h"
#include "vcota.h"
#include "vfont.h"
#include "vtextolinea.h"

// Prepares the setting-out lines and dimension options of a drawing and draws the dimensions that
// use them. replant_lineas_grupo copies one group's lines in ascending order with usada at 0, so
// they must be marked as used before replant_linea_mas_cercana, and the point dimensions built on
// it, can find them. Points and line positions are in model units and are divided by escala for
// drawing, while the sizes in opcCota_t are already in drawing units. replant_opciones_cota must
// fill that structure before the dimension calls, which share its layers and text sizes. Short
// point dimensions and whole dimension lines both end in replant_acota_poligono; long point
// dimensions are drawn here as a leader. The release functions at the end accept NULL.
#define CAPA_EJES 490
#define CAPA_COTAS 492
#define CAPA_TEXTOS 1308
#define CAPA_NOMBRES 1058
#define TIPO_LINEA_EJES 5

/* ---------------------------------------------------------------- lines */

// The lines of one direction that belong to grupo, sorted, the first of equal positions kept.
static uint32_t copia_direccion(const lineaReplanteo_t *org, uint32_t num, uint16_t grupo, lineaReplanteo_t **dst)
{
    *dst = NULL;
    uint32_t n = 0;
    for (uint32_t i = 0; org != NULL && i < num; i++) {
        const lineaReplanteo_t *l = &org[i];
        // grupo indexes enGrupo directly, and the caller's check lets it equal numGrupos, so each
        // non-null enGrupo array needs numGrupos + 1 entries. A line without the array belongs to
        // no group.
        if (l->enGrupo == NULL || l->enGrupo[grupo] == 0) continue;
        uint32_t k = 0;
        while (k < n && (*dst)[k].posicion < l->posicion) k++;
        if (k < n && (*dst)[k].posicion == l->posicion) continue;   // the same place: the first stays
        *dst = static_cast<lineaReplanteo_t *>(mem_realloc(*dst, (size_t)(n + 1) * sizeof(lineaReplanteo_t)));
        // Opens a gap at k to keep the array ascending: with 2 and 8 stored, a line at 5 gets k =
        // 1 and 8 moves up one place. The slot's old bytes still alias the moved line's nombre, so
        // all four fields are set afresh, the name as a copy of its own.
        memmove(*dst + k + 1, *dst + k, (size_t)(n - k) * sizeof(lineaReplanteo_t));
        (*dst)[k].posicion = l->posicion;
        (*dst)[k].nombre = cad_duplica(l->nombre != NULL ? l->nombre : "");
        (*dst)[k].enGrupo = NULL;
        (*dst)[k].usada = 0;
        n++;
    }
    // When no line qualifies the result is 0 and *dst stays NULL, the pairing that
    // libera_direccion asserts.
    return n;
}

// The result is independent of lineas and belongs to the caller, who hands it to
// replant_libera_lineas_replanteo. It is NULL for NULL lines or a group above numGrupos; a valid
// group without lines still gives a structure, with both counts at 0.
lineasReplanteo_t *replant_lineas_grupo(const lineasReplanteo_t *lineas, uint16_t grupo, uint16_t numGrupos)
{
    ASERTO_PUNTERO(lineas);
    if (lineas == NULL) return NULL;
    if (grupo > numGrupos) {
        aviso_interno("L\xA1neas de replanteo: el grupo %u no est\xA0 en la obra (%u grupos)", FALSO, (unsigned)grupo,
                      (unsigned)numGrupos);
        return NULL;
    }
    lineasReplanteo_t *r = static_cast<lineasReplanteo_t *>(mem_calloc(1, sizeof(lineasReplanteo_t)));
    r->numHorizontales = copia_direccion(lineas->horizontales, lineas->numHorizontales, grupo, &r->horizontales);
    r->numVerticales = copia_direccion(lineas->verticales, lineas->numVerticales, grupo, &r->verticales);
    return r;
}

static void libera_direccion(lineaReplanteo_t *l, uint32_t num)
{
    if (num == 0) ASERTO_TEXTO(l == NULL, "lineasGr == NULL");
    else ASERTO_TEXTO(l != NULL, "lineasGr != NULL");
    // The pointer decides, not the count: an array that comes with num 0 is still freed, and a
    // NULL one with a nonzero num is not walked.
    if (l == NULL) return;
    for (uint32_t i = 0; i < num; i++) {
        if (l[i].nombre != NULL) cad_libera(l[i].nombre);
        if (l[i].enGrupo != NULL) mem_free(l[i].enGrupo);
    }
    mem_free(l);
}

// Frees the structure itself as well as its lines, so the caller's pointer is dead afterwards,
// unlike the list releases below, which leave an empty structure.
void replant_libera_lineas_replanteo(lineasReplanteo_t *lineasGrupo)
{
    if (lineasGrupo == NULL) return;
    libera_direccion(lineasGrupo->horizontales, lineasGrupo->numHorizontales);
    libera_direccion(lineasGrupo->verticales, lineasGrupo->numVerticales);
    mem_free(lineasGrupo);
}

// Returns an index into lineas, or -1 when no line is used, in which case *dist is left untouched.
// With used lines at 0 and 6, v = 4 gives the second line and a distance of 2.
int32_t replant_linea_mas_cercana(double v, uint32_t num, const lineaReplanteo_t *lineas, double *dist)
{
    int32_t mejor = -1;
    double d = 0.;
    for (uint32_t i = 0; lineas != NULL && i < num; i++) {
        if (lineas[i].usada != 1) continue;
        const double di = std::fabs(lineas[i].posicion - v);
        // mejor < 0 accepts the first used line whatever its distance. The strict comparison then
        // keeps the lower index on a tie: v = 3 between lines at 0 and 6 gives the line at 0.
        if (mejor < 0 || di < d) {
            mejor = (int32_t)i;
            d = di;
        }
    }
    if (mejor >= 0 && dist != NULL) *dist = d;
    return mejor;
}

// The four limits are read before they are written, so the caller must seed them, with the
// drawing's extents for instance. They are only ever widened, and lines count here whether used or
// not.
BOOL replant_limites_lineas(const lineasReplanteo_t *lineasGrupo, double *xmin, double *xmax, double *ymin,
                            double *ymax, int32_t escala)
{
    if (lineasGrupo == NULL || escala <= 0) return FALSO;
    BOOL hay = FALSO;
    // hay is set in the loop's step, so it tells that at least one line was visited, not that a
    // limit moved.
    for (uint32_t i = 0; lineasGrupo->horizontales != NULL && i < lineasGrupo->numHorizontales; i++, hay = CIERTO) {
        const double y = lineasGrupo->horizontales[i].posicion / escala;
        if (y < *ymin) *ymin = y;
        if (y > *ymax) *ymax = y;
    }
    for (uint32_t i = 0; lineasGrupo->verticales != NULL && i < lineasGrupo->numVerticales; i++, hay = CIERTO) {
        const double x = lineasGrupo->verticales[i].posicion / escala;
        if (x < *xmin) *xmin = x;
        if (x > *xmax) *xmax = x;
    }
    return hay;
}

/* ---------------------------------------------------------------- options */

// The unit and decimals held to the rows of the resolution table; CIERTO when changed.
static BOOL unidad_valida(int32_t *unidad, int32_t *decimales)
{
    const int32_t u = *unidad, d = *decimales;
    // Unit 0 allows 1 to 3 decimals, unit 1 allows 0 or 1, and unit 2 none. So unit 0 with 5
    // decimals becomes 3, unit 1 with 2 becomes 1, and an unknown unit 7 becomes unit 1 with 0
    // decimals.
    switch (u) {
    case 0:
        *decimales = d < 1 ? 1 : d > 3 ? 3 : d;
        break;
    case 1:
        *decimales = d <= 0 ? 0 : 1;
        break;
    case 2:
        *decimales = 0;
        break;
    default:
        *unidad = 1;
        *decimales = 0;
    }
    // Compares with the values saved on entry, since both arguments may have been rewritten by
    // now.
    return *unidad != u || *decimales != d;
}

// Each size is a base value times f. At most one of the two plan entries may be given; it supplies
// the unit, the decimals and the text height, and with neither the defaults below hold.
void replant_opciones_cota(opcCota_t *opc, const capas_t *capas, const replanteo_t *pl_replanteo,
                           const pl_cargas_cim_t *pl_cargas_cim, double f)
{
    ASERTO_PUNTERO(opc);
    if (opc == NULL) return;
    ASERTO_TEXTO(pl_replanteo == NULL || pl_cargas_cim == NULL, "pl_cargas_cim == NULL");
    // Wipes the old contents without releasing the layers, so options already in use go through
    // replant_libera_opciones_cota first.
    memset(opc, 0, sizeof *opc);
    opc->altoNombre = 0.004 * f;
    opc->anchoNombre = 0.0032 * f;
    opc->prolongacion = 0.01 * f;
    opc->prolongacionNombre = 0.01 * f;
    opc->sepTextoEjes = 0.0005 * f;
    opc->radioEjes = 0.0005 * f;
    opc->largoReferencia = 0.007 * f;
    opc->distanciaCota = 0.006 * f;
    opc->largoGuia = 0.005 * f;
    opc->sepTextoGuia = 0.0005 * f;
    opc->largoFlecha = 0.001 * f;
    opc->anchoFlecha = 0.0004 * f;
    opc->radioPunto = 0.0004 * f;
    opc->sepCotaSegmento = 0.00125 * f;
    opc->p1Segmento = 0.00075 * f;
    opc->p2Segmento = 0.0003 * f;
    opc->radioPilar = 0.0005 * f;
    opc->sepTextoLinea = 0.0004 * f;
    opc->radioLinea = 0.0004 * f;

    dcpcapa_inicializa(&opc->capaEjes, CAPA_EJES, capas);
    dcpcapa_pon_tipo_linea(&opc->capaEjes, TIPO_LINEA_EJES);
    dcpcapa_inicializa(&opc->capaCotas, CAPA_COTAS, capas);
    dcpcapa_inicializa(&opc->capaTextos, CAPA_TEXTOS, capas);
    dcpcapa_inicializa(&opc->capaNombres, CAPA_NOMBRES, capas);

    // Text height before f when neither entry is given: with f = 1 that makes altoTexto 0.003 and
    // anchoTexto 0.0024.
    double alto = 0.003;
    opc->unidadCota = 1;
    opc->decimalesCota = 0;
    if (pl_replanteo != NULL) {
        opc->unidadCota = pl_replanteo->unidades;
        opc->decimalesCota = pl_replanteo->decimales;
        plumytam_altura_texto(pl_replanteo->divEscala, (int16_t)pl_replanteo->tamanyo, &alto);
    } else if (pl_cargas_cim != NULL) {
        opc->unidadCota = pl_cargas_cim->unidades;
        opc->decimalesCota = pl_cargas_cim->decimales;
        plumytam_altura_texto(pl_cargas_cim->divEscala, (int16_t)pl_cargas_cim->tamanyo, &alto);
    }
    // Kept from before the correction, because unidad_valida changes the options in place and the
    // message names both pairs.
    const int32_t u = opc->unidadCota, d = opc->decimalesCota;
    if (unidad_valida(&opc->unidadCota, &opc->decimalesCota))
        aviso_interno("Cotas en la unidad %d con %d decimales: se usan la unidad %d y %d decimales", FALSO, (int)u,
                      (int)d, (int)opc->unidadCota, (int)opc->decimalesCota);
    opc->altoTexto = alto * f;
    opc->anchoTexto = 0.8 * opc->altoTexto;
    opc->altoTextoPunto = opc->altoTextoSegmento = opc->altoTextoLinea = opc->altoTexto;
    opc->anchoTextoPunto = opc->anchoTextoSegmento = opc->anchoTextoLinea = opc->anchoTexto;
}

void replant_libera_opciones_cota(opcCota_t *opc)
{
    if (opc == NULL) return;
    dcpcapa_libera(&opc->capaEjes);
    dcpcapa_libera(&opc->capaCotas);
    dcpcapa_libera(&opc->capaTextos);
    dcpcapa_libera(&opc->capaNombres);
}

// Resets the four layers but leaves sizes, unit and decimals alone, so the same options can go on
// being used.
void replant_reinicia_capas(opcCota_t *opc)
{
    ASERTO_PUNTERO(opc);
    if (opc == NULL) return;
    dcpcapa_reinicia(&opc->capaEjes);
    dcpcapa_reinicia(&opc->capaCotas);
    dcpcapa_reinicia(&opc->capaTextos);
    dcpcapa_reinicia(&opc->capaNombres);
}

// Smallest step the dimension text can show, in model units: unit 1 gives 0.01 without decimals
// and 0.001 with one. cota_punto uses it to drop dimensions too small to show.
double replant_resolucion_cota(const opcCota_t *opc)
{
    ASERTO_PUNTERO(opc);
    if (opc == NULL) return 0.01;
    // Works on copies, so options with an invalid unit are read as if corrected but stay
    // unchanged.
    int32_t u = opc->unidadCota, d = opc->decimalesCota;
    unidad_valida(&u, &d);
    if (u == 0) return d == 1 ? 0.1 : d == 2 ? 0.01 : 0.001;
    if (u == 1) return d == 1 ? 0.001 : 0.01;
    return 0.001;
}

/* ---------------------------------------------------------------- fixed points */

void replant_direccion_punto_fijo(double x, double y, int32_t tipo, double angulo, double *ox, double *oy)
{
    // Row tipo - 1 is an offset before rotation: type 1 is the point itself, 2 to 5 the diagonals,
    // 6 to 9 the axes. The diagonals are not normalised, so the result gives a direction, not a
    // fixed distance.
    static const int8_t D[9][2] = {{0, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    double d = 0., e = 0.;
    if (tipo >= 1 && tipo <= 9) {
        d = D[tipo - 1][0];
        e = D[tipo - 1][1];
    } else {
        ERROR_INTERNO();
    }
    // Rotates the offset by angulo, in radians. Type 9 is (1, 0); at a quarter turn c = 0 and s =
    // 1, so the result is (x, y + 1).
    const double c = std::cos(angulo), s = std::sin(angulo);
    if (ox != NULL) *ox = x + d * c - e * s;
    if (oy != NULL) *oy = y + d * s + e * c;
}

void replant_marca_punto(vplan_salida_t *salida, double x, double y, const opcCota_t *opc, int32_t escala)
{
    if (salida == NULL || opc == NULL || escala <= 0) return;
    vplan_circulo(salida, x / escala, y / escala, opc->radioPilar);
}

/* ---------------------------------------------------------------- dimension lines */

/* ---------------------------------------------------------------- point dimensions */

// The distance from p1 to p2 (model metres) with the point sizes: a chain
// when it is short, else a leader from p1 with its arrowhead and text.
static void distancia_punto(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int32_t escala,
                            opcCota_t *opc)
{
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // A zero length has no direction and would divide by zero below.
    if (len <= 0.0 || escala <= 0) return;
    // Compared in drawing units: with f = 1 largoGuia is 0.005, so at escala 100 distances up to
    // 0.55 are drawn whole as a two-point chain.
    if (len / escala <= 1.1 * opc->largoGuia) {
        Plg2D *pol = Plg2D_Crea();
        Plg2D_AnyadePunto(pol, x1, y1);
        Plg2D_AnyadePunto(pol, x2, y2);
        replant_acota_poligono(salida, pol, NULL, NULL, escala, opc->sepTextoGuia, opc->radioPunto,
                               opc->altoTextoPunto, opc->anchoTextoPunto, (int16_t)opc->unidadCota,
                               (int16_t)opc->decimalesCota, &opc->capaCotas, &opc->capaTextos, NULL);
        Plg2D_Libera(pol);
        return;
    }
    // (c, s) is the unit vector from p1 to p2 and (nx, ny) the same turned a quarter left; the
    // arrowhead's width is laid along the latter.
    const double c = dx / len, s = dy / len, nx = -s, ny = c;
    const double qx = x1 / escala, qy = y1 / escala;
    const int16_t letra = (int16_t)opc->capaTextos.letra;
    // The text gives the full distance len, although the leader is only largoGuia long and stops
    // short of p2.
    char *texto = vcota_texto(len, (int16_t)opc->unidadCota, (int16_t)opc->decimalesCota);
    double L = 0.0;
    vfont_longitud_texto(texto, opc->altoTextoPunto, opc->anchoTextoPunto, letra, &L);
    vplan_linea(salida, qx + opc->largoGuia * c, qy + opc->largoGuia * s, qx, qy);
    // Centre of the arrowhead's base. The three lines that follow close a triangle with its tip on
    // p1 and anchoFlecha to either side of the axis.
    const double fx = qx + opc->largoFlecha * c, fy = qy + opc->largoFlecha * s;
    vplan_linea(salida, qx, qy, fx + opc->anchoFlecha * nx, fy + opc->anchoFlecha * ny);
    vplan_linea(salida, fx + opc->anchoFlecha * nx, fy + opc->anchoFlecha * ny, fx - opc->anchoFlecha * nx,
                fy - opc->anchoFlecha * ny);
    vplan_linea(salida, fx - opc->anchoFlecha * nx, fy - opc->anchoFlecha * ny, qx, qy);
    const double libre = opc->largoGuia - opc->largoFlecha;
    // Distance from p1 to the middle of the text. With f = 1, libre is 0.004: a text of 0.003 is
    // centred in it at 0.003, while one of 0.006 starts at the arrowhead's base, has its middle at
    // 0.004 and runs past the leader's end.
    const double a = libre > L ? opc->largoFlecha + libre / 2 : opc->largoFlecha + L / 2;
    vplan_texto_sobre_linea(salida, texto, qx + a * c, qy + a * s, opc->sepTextoGuia, CIERTO, opc->altoTextoPunto,
                            opc->anchoTextoPunto, c, s, letra);
    cad_libera(texto);
}

// One point dimension: along x (enX) to the nearest used vertical line, or
// along y to the nearest used horizontal one; lado is the coordinate of the
// second point that chooses the side.
static void cota_punto(vplan_salida_t *salida, double x, double y, double lado, BOOL enX, int32_t escala,
                       const lineasReplanteo_t *lineasGrupo, opcCota_t *opc)
{
    if (lineasGrupo == NULL || opc == NULL || escala <= 0) return;
    double d = 0.0;
    // An x distance is measured to vertical lines and a y distance to horizontal ones, so k
    // indexes a different array in each case.
    const int32_t k = enX ? replant_linea_mas_cercana(x, lineasGrupo->numVerticales, lineasGrupo->verticales, &d)
                          : replant_linea_mas_cercana(y, lineasGrupo->numHorizontales, lineasGrupo->horizontales, &d);
    if (k < 0) return;
    // The factor 0.99 keeps a distance of exactly one step despite rounding: at a resolution of
    // 0.01, 0.0099 is dropped and 0.01 is drawn.
    if (0.99 * replant_resolucion_cota(opc) >= d) return;   // on the line
    const double e = escala;
    if (enX) {
        // The dimension goes to the side away from lado: for y = 10 and lado = 9 it lies above the
        // point. Equal values give -1, below.
        const double s = lado < y ? 1.0 : -1.0;
        vplan_linea(salida, x / e, y / e, x / e, y / e + s * opc->largoReferencia);
        // distanciaCota is a drawing size, so it is multiplied by escala to offset a model
        // coordinate: 0.006 at escala 100 is 0.6. The reference line, 0.007 long, thus runs
        // slightly past the dimension.
        const double yd = y + s * opc->distanciaCota * e;
        distancia_punto(salida, x, yd, lineasGrupo->verticales[k].posicion, yd, escala, opc);
    } else {
        const double s = lado < x ? 1.0 : -1.0;
        vplan_linea(salida, x / e, y / e, x / e + s * opc->largoReferencia, y / e);
        const double xd = x + s * opc->distanciaCota * e;
        distancia_punto(salida, xd, y, xd, lineasGrupo->horizontales[k].posicion, escala, opc);
    }
}

void replant_cota_x(vplan_salida_t *salida, double x, double y, double oy, int32_t escala,
                    const lineasReplanteo_t *lineasGrupo, opcCota_t *opc)
{
    cota_punto(salida, x, y, oy, CIERTO, escala, lineasGrupo, opc);
}

void replant_cota_y(vplan_salida_t *salida, double x, double y, double ox, int32_t escala,
                    const lineasReplanteo_t *lineasGrupo, opcCota_t *opc)
{
    cota_punto(salida, x, y, ox, FALSO, escala, lineasGrupo, opc);
}

void replant_cotas_punto(vplan_salida_t *salida, double x, double y, double ox, double oy, int32_t escala,
                         const lineasReplanteo_t *lineasGrupo, opcCota_t *opc)
{
    // The coordinates cross over: the x dimension is offset along y, so oy picks its side, and ox
    // picks that of the y dimension.
    replant_cota_x(salida, x, y, oy, escala, lineasGrupo, opc);
    replant_cota_y(salida, x, y, ox, escala, lineasGrupo, opc);
}

// Applies the line sizes of opc, where distancia_punto applies the point sizes, to the same
// polygon routine. The two chains and polPosiciones are passed straight on.
void replant_acota_linea(vplan_salida_t *salida, Plg2D *pol, const Plg2D *polCotasH, const Plg2D *polCotasV,
                         opcCota_t *opc, int32_t escala, replant_posiciones_t *polPosiciones)
{
    ASERTO_PUNTERO(opc);
    if (opc == NULL) return;
    replant_acota_poligono(salida, pol, polCotasH, polCotasV, escala, opc->sepTextoLinea, opc->radioLinea,
                           opc->altoTextoLinea, opc->anchoTextoLinea, (int16_t)opc->unidadCota,
                           (int16_t)opc->decimalesCota, &opc->capaCotas, &opc->capaTextos, polPosiciones);
}

void replant_acota_lineas(vplan_salida_t *salida, const listaContornos_t *lista, const Plg2D *polCotasH,
                          const Plg2D *polCotasV, opcCota_t *opc, int32_t escala)
{
    if (lista == NULL || opc == NULL) return;
    for (int i = 0; lista->contorno != NULL && i < lista->numContornos; i++) {
        const poligonoReplanteo_t &p = lista->contorno[i];
        Plg2D *pol = Plg2D_Crea();
        // Vertices go in as stored, without repeating the first one, so the chain is not closed
        // here.
        for (int k = 0; p.vertice != NULL && k < p.numVertices; k++) Plg2D_AnyadePunto(pol, p.vertice[k].x, p.vertice[k].y);
        replant_acota_linea(salida, pol, polCotasH, polCotasV, opc, escala, NULL);
        Plg2D_Libera(pol);
    }
}

/* ---------------------------------------------------------------- releases */

void replant_libera_pol_cotas(poligonoReplanteo_t *pol)
{
    if (pol == NULL) return;
    if (pol->numVertices == 0) ASERTO_TEXTO(pol->vertice == NULL, "polCotas->vertice == NULL");
    else ASERTO_TEXTO(pol->vertice != NULL, "polCotas->vertice != NULL");
    if (pol->vertice != NULL) mem_free(pol->vertice);
    // Leaves the polygon empty, so a second release finds nothing to free; the structure itself
    // stays with its owner.
    pol->vertice = NULL;
    pol->numVertices = 0;
}

void replant_libera_lista_contornos(listaContornos_t *lista)
{
    if (lista == NULL) return;
    if (lista->numContornos == 0) ASERTO_TEXTO(lista->contorno == NULL, "listaContornos->contorno == NULL");
    else ASERTO_TEXTO(lista->contorno != NULL, "listaContornos->contorno != NULL");
    // The vertices go first, since the array freed next holds the pointers to them.
    for (int i = 0; lista->contorno != NULL && i < lista->numContornos; i++) replant_libera_pol_cotas(&lista->contorno[i]);
    if (lista->contorno != NULL) mem_free(lista->contorno);
    lista->contorno = NULL;
    lista->numContornos = 0;
}

void replant_libera_lista_vigas(listaVigas_t *lista)
{
    if (lista == NULL) return;
    if (lista->numVigas == 0) ASERTO_TEXTO(lista->viga == NULL, "listaVigas->viga == NULL");
    else ASERTO_TEXTO(lista->viga != NULL, "listaVigas->viga != NULL");
    // The beams are freed as one block; nothing inside a beam is released separately.
    if (lista->viga != NULL) mem_free(lista->viga);
    lista->viga = NULL;
    lista->numVigas = 0;
}
