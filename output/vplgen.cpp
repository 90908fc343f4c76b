// vplgen.cpp - the generic output device.
#define MODULO_FUENTE "vplgen (SALIDAS)"

#include "vplgen.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "veassert.h"
#include "velkspy.h"

/* ---------------------------------------------------------------- layer state */

static vplgen_capas_t *crea_capas(void)
{
    // The array and the attribute record are made as a pair: capas_utilizables tests only the
    // array, and vplgen_atributos then reads the record on the strength of that test.
    vplgen_capas_t *capas = static_cast<vplgen_capas_t *>(mem_calloc(1, sizeof(vplgen_capas_t)));
    capas->ArrayCapasDxf = dxfarray_crea();
    capas->AtributosActuales = capadxf_crea(CIERTO, NULL, 1);
    return capas;
}

// Takes NULL, so vplgen_destruye can pass datosCopia whether or not a replay is open. The two
// parts go before the struct because the struct holds the pointers to them.
static void libera_capas(vplgen_capas_t *capas)
{
    if (capas == NULL) return;
    if (capas->ArrayCapasDxf != NULL) dxfarray_destruye(capas->ArrayCapasDxf);
    if (capas->AtributosActuales != NULL) capadxf_libera(capas->AtributosActuales);
    mem_free(capas);
}

// The layer state ready for a change of layers or attributes.
static BOOL capas_utilizables(const vplgen_t *salida)
{
    // The assertions report a broken rule and the tests beside them turn it into a refusal, so the
    // layer functions still stop cleanly where an assertion lets execution go on.
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return FALSO;
    BOOL hay = salida->datosCapa != NULL && salida->datosCapa->ArrayCapasDxf != NULL;
    ASERTO_TEXTO(hay, "salida->datosCapa->ArrayCapasDxf");
    ASERTO(!salida->modo_polilinea);
    return hay && !salida->modo_polilinea ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- conversions */

static void convierte_punto(const vplgen_t *salida, double *x, double *y)
{
    // With no scale the coordinates stay as they came. The result is written back in place, so
    // each caller here passes its own parameters or locals, not the user's array.
    if (salida->escala == NULL) return;
    double xp, yp;
    escal_punto_a_pixels(salida->escala, *x, *y, &xp, &yp);
    *x = xp;
    *y = yp;
}

// A length has no position, so it takes the bare factor and not escal_punto_a_pixels: a radius of
// 0.5 at 200 pixels per metre becomes 100.
static double convierte_longitud(const vplgen_t *salida, double l)
{
    return salida->escala != NULL ? l * salida->escala->pixelsPorMetro : l;
}

// Text heights, widths and lengths come out in whole device units.
static double convierte_longitud_texto(const vplgen_t *salida, double l)
{
    // Adding 0.5 before floor rounds to the nearest unit: 0.25 at 50 pixels per metre is 12.5 and
    // gives 13, while 0.1 at 4 is 0.4 and gives 0. Without a scale nothing is rounded.
    return salida->escala != NULL ? std::floor(l * salida->escala->pixelsPorMetro + 0.5) : l;
}

// Colour 0 needs its own branch: color - 1 cast to BYTE would be 255, and 255 % 15 + 1 is 1, not
// 7. The other values cycle in fifteens: 15 stays 15, 16 becomes 1 and 255 becomes 15.
BYTE vplgen_color_transformado(const vplgen_t *salida, BYTE color)
{
    if (salida == NULL || !salida->usar_colores_transformados) return color;
    if (color == 0) return 7;
    return static_cast<BYTE>(((BYTE)(color - 1)) % 15 + 1);
}

/* ---------------------------------------------------------------- creation and release */

vplgen_t *vplgen_crea(void *datos, escal_t *escala, const vplgen_funciones_t *funciones,
                      vplgen_destruye_t OnDestruyeDatosGraf)
{
    if (datos != NULL) ASERTO_PUNTERO(OnDestruyeDatosGraf);
    else ASERTO(OnDestruyeDatosGraf == NULL);
    // The zeroed block is what leaves alto_texto NULL and, when funciones is NULL, the whole
    // callback table empty.
    vplgen_t *g = static_cast<vplgen_t *>(mem_calloc(1, sizeof(vplgen_t)));
    g->datosCapa = crea_capas();
    g->datosCopia = NULL;
    g->datosDispositivo = datos;
    g->escala = escala;
    g->modo_polilinea = FALSO;
    g->ultimoVertice_x = DBL_MAX;
    g->ultimoVertice_y = DBL_MAX;
    g->usar_colores_transformados = FALSO;
    // The table is copied into the record, so the caller's own may be a local variable that goes
    // away after the call.
    if (funciones != NULL) g->funciones = *funciones;
    g->OnDestruyeDatosGraf = OnDestruyeDatosGraf;
    return g;
}

void vplgen_destruye(vplgen_t **cgen)
{
    ASERTO_PUNTERO(cgen);
    if (cgen == NULL) return;
    vplgen_t *cgenAux = *cgen;
    ASERTO_PUNTERO(cgenAux);
    if (cgenAux == NULL) return;
    libera_capas(cgenAux->datosCapa);
    libera_capas(cgenAux->datosCopia);   // a replay left open
    if (cgenAux->OnDestruyeDatosGraf != NULL) {
        ASERTO(cgenAux->datosDispositivo);
        // The callback gets the address of a field inside the record, so it can free the data and
        // clear the pointer, as vplrect_destruye does. The record itself must therefore be freed
        // after this call.
        cgenAux->OnDestruyeDatosGraf(&cgenAux->datosDispositivo);
    }
    mem_free(cgenAux);
    *cgen = NULL;
}

// The measure is set after vplgen_crea, which leaves it empty. Passing NULL takes it away again,
// and alto_generico then turns to the scale.
void vplgen_pon_alto_texto(vplgen_t *salida, vplgen_alto_texto_t alto_texto)
{
    ASERTO_PUNTERO(salida);
    if (salida != NULL) salida->alto_texto = alto_texto;
}

void *vplgen_datos_dispositivo(const vplgen_t *cplgen_salida)
{
    ASERTO_PUNTERO(cplgen_salida);
    return cplgen_salida != NULL ? cplgen_salida->datosDispositivo : NULL;
}

/* ---------------------------------------------------------------- layers and attributes */

void vplgen_atributos(vplgen_t *salida, BYTE capa, BYTE pluma, BYTE color, BYTE tipo_linea, BYTE extra)
{
    if (!capas_utilizables(salida)) return;
    capadxf_t *act = salida->datosCapa->AtributosActuales;
    // This call must come before the callbacks, which are fed from act: the device receives the
    // record as the layer array left it, not the raw arguments.
    dxfarray_pon_atributos(salida->datosCapa->ArrayCapasDxf, capa, pluma, color, tipo_linea, extra, act);
    void *d = salida->datosDispositivo;
    if (salida->funciones.pluma != NULL) salida->funciones.pluma(d, act->pluma);
    // Only the value sent to the device is transformed. The record keeps the untransformed colour,
    // so it reads the same inside and outside a replay.
    if (salida->funciones.color != NULL) salida->funciones.color(d, vplgen_color_transformado(salida, act->color));
    // The extra byte has no callback of its own; it waits in the record and reaches the device
    // with each text, through vplgen_texto.
    if (salida->funciones.tipo_linea != NULL) salida->funciones.tipo_linea(d, act->tipo_linea);
}

void vplgen_define_capa(vplgen_t *salida, BYTE capa, const char *nombre, BYTE pluma, BYTE color,
                        BYTE tipo_linea, BYTE extra)
{
    if (!capas_utilizables(salida)) return;
    dxfarray_define_capa(salida->datosCapa->ArrayCapasDxf, capa, nombre, pluma, color, tipo_linea,
                         extra, salida->datosCapa->AtributosActuales);
}

// Gives the live record, not a copy: later calls to vplgen_atributos work on it, and one taken
// during a replay is freed by vplgen_repone_capas. Callers should ask again rather than keep the
// pointer.
const capadxf_t *vplgen_atributos_actuales(const vplgen_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL || salida->datosCapa == NULL) return NULL;
    return salida->datosCapa->AtributosActuales;
}

/* ---------------------------------------------------------------- primitives */

void vplgen_linea(vplgen_t *salida, double x1, double y1, double x2, double y2)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    // There is no polyline test here because vplgen_vertice draws its segments through this
    // function while modo_polilinea is set; refusing then would lose them.
    if (salida == NULL || salida->funciones.linea == NULL) return;
    convierte_punto(salida, &x1, &y1);
    convierte_punto(salida, &x2, &y2);
    salida->funciones.linea(salida->datosDispositivo, x1, y1, x2, y2);
}

void vplgen_circulo(vplgen_t *salida, double x, double y, double radio, BOOL relleno)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL || salida->funciones.circulo == NULL) return;
    convierte_punto(salida, &x, &y);
    salida->funciones.circulo(salida->datosDispositivo, x, y, convierte_longitud(salida, radio),
                              relleno ? 1 : 0);
}

void vplgen_arco(vplgen_t *salida, double xc, double yc, double x1, double y1, double x2, double y2)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL || salida->funciones.arco == NULL) return;
    // No radius is passed on. A device can derive it from the converted centre and start point, as
    // vplrect_arco does with hypot.
    convierte_punto(salida, &xc, &yc);
    convierte_punto(salida, &x1, &y1);
    convierte_punto(salida, &x2, &y2);
    salida->funciones.arco(salida->datosDispositivo, xc, yc, x1, y1, x2, y2);
}

void vplgen_solido(vplgen_t *salida, double x1, double y1, double x2, double y2, double x3,
                   double y3, double x4, double y4, BOOL relleno)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO(!salida->modo_polilinea);
    if (salida->modo_polilinea || salida->funciones.poligono == NULL) return;
    // The last two corners are swapped to turn a zigzag order into a ring. Corners (0,0), (1,0),
    // (0,1), (1,1) go out as (0,0), (1,0), (1,1), (0,1); in the given order the outline would
    // cross itself.
    const double xs[4] = {x1, x2, x4, x3}, ys[4] = {y1, y2, y4, y3};
    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    for (int i = 0; i < 4; i++) {
        double x = xs[i], y = ys[i];
        convierte_punto(salida, &x, &y);
        arr_AnyadirPunto2D(puntos, x, y);
    }
    salida->funciones.poligono(salida->datosDispositivo, puntos, relleno ? 1 : 0);
    arr_Destruir(puntos);
}

void vplgen_texto(vplgen_t *salida, const char *texto, double x, double y, BYTE justificacion,
                  double alto, double ancho, double coseno, double seno, double longitud)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO(!salida->modo_polilinea);
    if (salida->modo_polilinea || salida->funciones.texto == NULL) return;
    convierte_punto(salida, &x, &y);
    const capadxf_t *act = salida->datosCapa != NULL ? salida->datosCapa->AtributosActuales : NULL;
    // The direction goes out as cosine and sine without scaling, since only sizes carry units. The
    // extra byte comes from the current attributes, or is 0 when there is no layer state.
    salida->funciones.texto(salida->datosDispositivo, texto, x, y, justificacion,
                            convierte_longitud_texto(salida, alto), convierte_longitud_texto(salida, ancho),
                            coseno, seno, convierte_longitud_texto(salida, longitud),
                            act != NULL ? act->extra : 0);
}

void vplgen_poligono_relleno(vplgen_t *salida, const array_t *puntos, BYTE color)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    ASERTO_PUNTERO(puntos);
    if (salida == NULL || puntos == NULL || salida->funciones.poligono == NULL) return;
    ASERTO(!salida->modo_polilinea);
    if (salida->modo_polilinea) return;
    // The points are converted into a new array because the caller's must stay in drawing units;
    // converted in place, they would be scaled again at the next drawing.
    array_t *copia = arr_Crear(0, elem_PUNTO2D, 0);
    uint32_t n = arr_GetNumElementos(puntos);
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(puntos, i, &x, &y);
        convierte_punto(salida, &x, &y);
        arr_AnyadirPunto2D(copia, x, y);
    }
    // This colour goes straight to the device and does not enter AtributosActuales, so
    // vplgen_atributos_actuales still reports the earlier one.
    if (salida->funciones.color != NULL)
        salida->funciones.color(salida->datosDispositivo, vplgen_color_transformado(salida, color));
    // An empty puntos still reaches the callback, as an array of 0 elements, so a callback has to
    // accept that, as vplrect_poligono does.
    salida->funciones.poligono(salida->datosDispositivo, copia, 1);
    arr_Destruir(copia);
}

void vplgen_elipse(vplgen_t *salida, double x, double y, double a, double b, double q1, double q2,
                   double q3, int entero)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL || salida->funciones.elipse == NULL) return;
    convierte_punto(salida, &x, &y);
    salida->funciones.elipse(salida->datosDispositivo, x, y, convierte_longitud(salida, a),
                             convierte_longitud(salida, b), q1, q2, q3, entero);
}

/* ---------------------------------------------------------------- polylines */

void vplgen_comienza_polilinea(vplgen_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO(!salida->modo_polilinea);
    salida->modo_polilinea = CIERTO;
    // vplgen_termina_polilinea leaves the last vertex in place, so it is forgotten here; otherwise
    // the first vertex of this polyline would be joined to the end of the previous one.
    salida->ultimoVertice_x = DBL_MAX;
    salida->ultimoVertice_y = DBL_MAX;
}

void vplgen_vertice(vplgen_t *salida, double x, double y)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO(salida->modo_polilinea);
    if (!salida->modo_polilinea) return;
    // Vertices (0,0), (3,0), (3,4) draw (0,0)-(0,0), then (0,0)-(3,0), then (3,0)-(3,4). The x
    // coordinate alone decides, as both are set and reset together.
    if (salida->ultimoVertice_x != DBL_MAX) {
        ASERTO(salida->ultimoVertice_y != DBL_MAX);
        vplgen_linea(salida, salida->ultimoVertice_x, salida->ultimoVertice_y, x, y);
    } else {
        ASERTO(salida->ultimoVertice_y == DBL_MAX);
        vplgen_linea(salida, x, y, x, y);
    }
    // The vertex is kept in drawing units, as received. vplgen_linea converts both ends itself, so
    // a converted value stored here would be scaled twice in the next segment.
    salida->ultimoVertice_x = x;
    salida->ultimoVertice_y = y;
}

void vplgen_termina_polilinea(vplgen_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO(salida->modo_polilinea);
    // Nothing is drawn at the end: the segments went out as the vertices came, and no closing
    // segment back to the first vertex is added.
    salida->modo_polilinea = FALSO;
}

/* ---------------------------------------------------------------- screen operations */

void vplgen_modo_xor(vplgen_t *salida, BOOL modo_xor)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida != NULL && salida->funciones.modo_xor != NULL)
        salida->funciones.modo_xor(salida->datosDispositivo, modo_xor);
}

void vplgen_borra(vplgen_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida != NULL && salida->funciones.borra != NULL) salida->funciones.borra(salida->datosDispositivo);
}

/* ---------------------------------------------------------------- replay bracket */

void vplgen_guarda_capas(vplgen_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO(salida->datosCopia == NULL);
    if (salida->datosCopia != NULL) return;   // the first set-aside state is kept
    // The state moves by pointer, so the channel's layers come back exactly as they were.
    // datosCapa needs a new state at once, because the layer functions refuse to work without one.
    salida->datosCopia = salida->datosCapa;
    salida->datosCapa = crea_capas();
}

void vplgen_repone_capas(vplgen_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO_PUNTERO(salida->datosCopia);
    if (salida->datosCopia == NULL) return;
    // The replay's state is freed before its pointer is overwritten. datosCopia must end up NULL,
    // or vplgen_destruye would free the same state through both fields.
    libera_capas(salida->datosCapa);
    salida->datosCapa = salida->datosCopia;
    salida->datosCopia = NULL;
}

void vplgen_usa_colores_transformados(vplgen_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    // The switch does not nest: one call to vplgen_deja_colores_transformados turns it off. It
    // acts on colours sent from now on and does not resend the current one.
    ASERTO(salida->usar_colores_transformados == FALSO);
    salida->usar_colores_transformados = CIERTO;
}

void vplgen_deja_colores_transformados(vplgen_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO(salida->usar_colores_transformados == CIERTO);
    salida->usar_colores_transformados = FALSO;
}

// Tells the device alone; the layer state of the channel is set aside separately, by
// vplgen_guarda_capas.
void vplgen_notifica1(vplgen_t *salida)
{
    ASERTO_PUNTERO(salida);
    if (salida != NULL && salida->funciones.guarda_atributos != NULL)
        salida->funciones.guarda_atributos(salida->datosDispositivo);
}

void vplgen_notifica2(vplgen_t *salida)
{
    ASERTO_PUNTERO(salida);
    if (salida != NULL && salida->funciones.repone_atributos != NULL)
        salida->funciones.repone_atributos(salida->datosDispositivo);
}
