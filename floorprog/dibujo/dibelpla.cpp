// dibelpla.cpp - the drawing elements of the beam sheets.
#include "dibelpla.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "plumytam.h"
#include "servplan.h"
#include "veassert.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Builds the table of drawing attributes for a beam sheet and draws single texts, circles and
// lines with one entry of it. dibelpla_crea_elementos picks the rows for the plan kind, takes the
// size and thickness grades from the services table when it has a reader for them, and has anyade
// turn each row into an element. The drawing calls then set layer, pen and colour on the output
// before the shape itself, and divide model coordinates by the sheet's divisor. They answer 1 when
// something was drawn and 0 for a null element.
#define MODULO_FUENTE "dibelpla (DIBUJO)"

// One row of a sheet's table: its layer, the component that names the
// layer, and the option that gives its pen (a size: a text element).
namespace {
// grado is a text size grade when texto is true and a line thickness grade otherwise, so the two
// must be changed together.
typedef struct fila_t {
    BYTE capa;
    uint16_t componente;
    BOOL texto;
    int16_t grado;
} fila_t;
}   // namespace

static elemento_plano_t *anyade(array_t *tabla, vplan_salida_t *salida, const capas_t *capas, const fila_t &f,
                                int32_t escala, BOOL definir)
{
    const sp_servicios_t *sv = sp_servicios();
    // The layer number serves as the colour until busca_capa, which gets its address, puts another
    // in its place.
    BYTE color = f.capa;
    const char *nombre = NULL;
    if (capas != NULL && sv->busca_capa != NULL) nombre = sv->busca_capa(f.componente, capas, &color);
    const std::string n = nombre != NULL && nombre[0] != '\0' ? nombre : "CAPA_" + std::to_string(f.capa);
    elemento_plano_t *e = static_cast<elemento_plano_t *>(mem_malloc(sizeof(elemento_plano_t)));
    e->color = color;
    e->capa = f.capa;
    if (f.texto) {
        double r = 0;
        e->pluma = plumytam_altura_texto(escala, f.grado, &r);   // the height ratio at the sheet's scale
        // This is a height on the model, and dibelpla_texto divides it by the divisor again. At
        // scale 50 with a ratio of 0.003 it is 0.15, which a divisor of 50 brings back to 0.003 on
        // the sheet.
        e->altura = escala * r;
    } else {
        e->pluma = plumytam_pluma_grosor(0, f.grado);
        // A line element has no text height, so code that reads altura must test for this value
        // first, as alto does in dibetivi.cpp.
        e->altura = DBL_MAX;
    }
    arr_AnyadirPuntero(tabla, e);
    if (definir) vplan_define_capa(salida, f.capa, n.c_str(), e->pluma, e->color, 0, 0);
    return e;
}

array_t *dibelpla_crea_elementos(vplan_salida_t *salida, int16_t tipo, const capas_t *capas, int32_t escala)
{
    array_t *tabla = arr_Crear(0, elem_PUNTERO, 0);
    const sp_servicios_t *sv = sp_servicios();
    if (tipo == PLANO_ENVOL_VIGAS) {
        defplano_envolventes_t o = {2, {2, 2, 2, 2, 2}, 2, 2, 2};
        if (sv->lee_opciones_envolventes != NULL) sv->lee_opciones_envolventes(&o);
        const fila_t filas[9] = {{1, 2143, CIERTO, o.tam_1},     {1, 2143, FALSO, o.grosor[0]},
                                 {2, 2144, FALSO, o.grosor[1]},  {3, 2145, FALSO, o.grosor[2]},
                                 {4, 2146, FALSO, o.grosor[3]},  {5, 2147, FALSO, o.grosor[4]},
                                 {6, 2141, CIERTO, o.tam_2},     {7, 604, CIERTO, o.tam_3},
                                 {8, 2140, CIERTO, o.tam_4}};
        // layer 1 is defined once, after its second element, with the line's pen
        for (int i = 0; i < 9; i++) anyade(tabla, salida, capas, filas[i], escala, i != 0);
    } else if (tipo == PLANO_ETIQ_VIGAS) {
        defplano_etiquetas_t o = {};
        o.e1_tam = o.e2_grosor = o.e3_grosor = o.e4_tam = o.e5_grosor = o.e6_tam = o.e7_grosor = o.e8_tam = 2;
        o.e9_grosor = o.e10_tam = o.e11_tam = o.e12_tam = 2;
        if (sv->lee_opciones_etiquetas != NULL) sv->lee_opciones_etiquetas(&o);
        // The row order is a contract: dibetivi.cpp picks these elements by position through its
        // EL_ constants, so a row moved or inserted here must be moved there as well.
        const fila_t filas[12] = {{1, 2168, CIERTO, o.e1_tam},    {2, 2170, FALSO, o.e2_grosor},
                                  {3, 347, FALSO, o.e3_grosor},    {4, 1451, CIERTO, o.e4_tam},
                                  {5, 2173, FALSO, o.e5_grosor},   {6, 2122, CIERTO, o.e6_tam},
                                  {7, 1446, FALSO, o.e7_grosor},   {8, 2123, CIERTO, o.e8_tam},
                                  {9, 2127, FALSO, o.e9_grosor},   {10, 2124, CIERTO, o.e10_tam},
                                  {11, 2125, CIERTO, o.e11_tam},   {12, 2180, CIERTO, o.e12_tam}};
        for (const fila_t &f : filas) anyade(tabla, salida, capas, f, escala, CIERTO);
    } else {
        ERROR_INTERNO();
    }
    return tabla;
}

// A divisor of 0 or below counts as 1, which keeps the divisions in the three drawing calls
// defined.
static double d_de(int divEscala) { return divEscala > 0 ? (double)divEscala : 1.0; }

// Layer current; pen and colour unless the element keeps the layer's.
static BOOL atributos(vplan_salida_t *salida, const elemento_plano_t *e)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return FALSO;
    ASERTO(e->capa > 0);
    vplan_pon_capa(salida, e->capa);
    // Only the layer is set for pen 255; whatever pen and colour the output has for it stay in
    // force.
    if (e->pluma != 255) {
        ASERTO(e->pluma <= 4);
        vplan_pon_pluma(salida, e->pluma);
        vplan_pon_color(salida, e->color);
    }
    return CIERTO;
}

int dibelpla_texto(vplan_salida_t *salida, double x, double y, double altura, double angulo, const char *texto,
                   BYTE justificacion, const elemento_plano_t *elemento, int divEscala)
{
    if (!atributos(salida, elemento)) return 0;
    const double d = d_de(divEscala);
    // The angle is in radians and goes on as its cosine and sine; it is not affected by the
    // divisor, unlike position and height.
    vplan_texto(salida, texto != NULL ? texto : "", x / d, y / d, justificacion, altura / d, altura / d, cos(angulo),
                sin(angulo), 0);
    return 1;
}

int dibelpla_circulo(vplan_salida_t *salida, double x, double y, double radio, const elemento_plano_t *elemento,
                     int divEscala)
{
    if (!atributos(salida, elemento)) return 0;
    const double d = d_de(divEscala);
    vplan_circulo(salida, x / d, y / d, radio / d);
    return 1;
}

int dibelpla_linea(vplan_salida_t *salida, double x1, double y1, double x2, double y2, const elemento_plano_t *elemento,
                   int divEscala)
{
    ASERTO_PUNTERO(elemento);
    if (elemento == NULL) return 0;
    ASERTO(elemento->capa > 0 && elemento->pluma <= 4);
    vplan_pon_capa(salida, elemento->capa);
    vplan_pon_pluma(salida, elemento->pluma);
    vplan_pon_color(salida, elemento->color);
    const double d = d_de(divEscala);
    vplan_linea(salida, x1 / d, y1 / d, x2 / d, y2 / d);
    return 1;
}
