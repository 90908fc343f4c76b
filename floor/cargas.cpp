// cargas.cpp - loads of a floor group (see cargas.h).
#include "cargas.h"

#include "contorno.h"
#include "veassert.h"
#include "velkspy.h"

#define MODULO_FUENTE "cargas (ceGEN)"

// Defaults for new loads, one value per kind but a single hypothesis shared by the three kinds.
// They are file-wide state, so a change holds for every later reader until it is set again. The
// creators below do not read them: a caller has to fetch the current value and hypothesis and pass
// them in.
static double s_valorPuntual = 1.0;
static double s_valorLineal = 1.0;
static double s_valorSuperficial = 1.0;
static int8_t s_hipotesis = 1;

/* ---------------------------------------------------------------- making, copying, freeing */

carga_puntual_t *car_crea(void *elemento, double valor, int8_t hipotesis)
{
    // Serves point and surface loads alike, since cars_copia builds its result here too. The load
    // does not record whether its element is a punto_t or a contorno_carga_t, so it must be copied
    // and freed with the carp_ or cars_ function of its own kind.
    carga_puntual_t *c = (carga_puntual_t *)mem_calloc(1, sizeof(carga_puntual_t));
    if (c == NULL)
        return NULL;
    // The pointer is kept as given, not duplicated; from here on the element belongs to the load
    // and goes when the load is freed.
    c->elemento = elemento;
    c->valor = valor;
    c->hipotesis = hipotesis;
    return c;
}

// The load takes over both points. carl_libera frees them one by one, so origen and extremo must
// be two separate objects even where their coordinates coincide.
carga_lineal_t *carl_crea(punto_t *origen, punto_t *extremo, double valor, int8_t hipotesis)
{
    carga_lineal_t *c = (carga_lineal_t *)mem_calloc(1, sizeof(carga_lineal_t));
    if (c == NULL)
        return NULL;
    c->origen = origen;
    c->extremo = extremo;
    c->valor = valor;
    c->hipotesis = hipotesis;
    return c;
}

void *carp_copia(void *p)
{
    carga_puntual_t *cpun = (carga_puntual_t *)p;
    ASERTO(cpun != NULL);
    if (cpun == NULL)
        return NULL;
    // The element is duplicated too, so that the copy and the original can each be freed without
    // touching the other. A load without an element gives a copy without one.
    return car_crea(cpun->elemento != NULL ? p_copia((punto_t *)cpun->elemento) : NULL, cpun->valor,
                    cpun->hipotesis);
}

void *carl_copia(void *p)
{
    carga_lineal_t *clin = (carga_lineal_t *)p;
    ASERTO(clin != NULL);
    if (clin == NULL)
        return NULL;
    return carl_crea(clin->origen != NULL ? p_copia(clin->origen) : NULL,
                     clin->extremo != NULL ? p_copia(clin->extremo) : NULL, clin->valor, clin->hipotesis);
}

void *cars_copia(void *p)
{
    carga_superficial_t *csup = (carga_superficial_t *)p;
    ASERTO(csup != NULL);
    if (csup == NULL)
        return NULL;
    return car_crea(csup->elemento != NULL ? co_copia((contorno_carga_t *)csup->elemento) : NULL, csup->valor,
                    csup->hipotesis);
}

void carp_libera(void *p)
{
    carga_puntual_t *c = (carga_puntual_t *)p;
    ASERTO_PUNTERO(c);
    if (c == NULL)
        return;
    // The element goes with its load, so no two loads may share one; whoever wants to keep it must
    // first take it out with car_asigna_elemento.
    if (c->elemento != NULL)
        p_libera((punto_t *)c->elemento);
    mem_free(c);
}

void carl_libera(void *p)
{
    carga_lineal_t *c = (carga_lineal_t *)p;
    ASERTO_PUNTERO(c);
    if (c == NULL)
        return;
    if (c->origen != NULL)
        p_libera(c->origen);
    if (c->extremo != NULL)
        p_libera(c->extremo);
    mem_free(c);
}

void cars_libera(void *p)
{
    carga_superficial_t *c = (carga_superficial_t *)p;
    ASERTO_PUNTERO(c);
    if (c == NULL)
        return;
    if (c->elemento != NULL)
        co_libera((contorno_carga_t *)c->elemento);
    mem_free(c);
}

/* ---------------------------------------------------------------- fields */

void *car_elemento(const carga_puntual_t *c)
{
    ASERTO_PUNTERO(c);
    // The element stays owned by the load: the caller may use it but not free it.
    return c != NULL ? c->elemento : NULL;
}

punto_t *carl_origen(const carga_lineal_t *c)
{
    ASERTO_PUNTERO(c);
    return c != NULL ? c->origen : NULL;
}

punto_t *carl_extremo(const carga_lineal_t *c)
{
    ASERTO_PUNTERO(c);
    return c != NULL ? c->extremo : NULL;
}

double car_valor(const carga_puntual_t *c)
{
    ASERTO_PUNTERO(c);
    // A null load reads as 0, which is also a possible value, so the result alone does not tell
    // the two apart.
    return c != NULL ? c->valor : 0.;
}

int8_t car_hipotesis(const carga_puntual_t *c)
{
    ASERTO_PUNTERO(c);
    return c != NULL ? c->hipotesis : 0;
}

double carl_valor(const carga_lineal_t *c)
{
    ASERTO_PUNTERO(c);
    return c != NULL ? c->valor : 0.;
}

int8_t carl_hipotesis(const carga_lineal_t *c)
{
    ASERTO_PUNTERO(c);
    return c != NULL ? c->hipotesis : 0;
}

// Puts a new value in a field of a load and answers the old one (the zero
// of the field's type for no load).
template <class Carga, class Campo>
static Campo cambia_campo(Carga *c, Campo Carga::*campo, Campo nuevo)
{
    // The member pointer chooses the field, which lets one body serve both load structs. Campo is
    // deduced from the field and from nuevo, so their types must match exactly.
    ASERTO_PUNTERO(c);
    if (c == NULL)
        return Campo{};
    Campo viejo = c->*campo;
    c->*campo = nuevo;
    return viejo;
}

// The old element is handed back, not freed, and becomes the caller's to release. Passing NULL
// detaches it, and carp_libera and cars_libera accept a load left that way.
void *car_asigna_elemento(void *elemento, carga_puntual_t *c)
{
    return cambia_campo(c, &carga_puntual_t::elemento, elemento);
}

double car_asigna_valor(double valor, carga_puntual_t *c)
{
    return cambia_campo(c, &carga_puntual_t::valor, valor);
}

int8_t car_asigna_hipotesis(int8_t h, carga_puntual_t *c)
{
    return cambia_campo(c, &carga_puntual_t::hipotesis, h);
}

// As with car_asigna_elemento, the replaced point passes to the caller and the new one to the
// load.
punto_t *carl_asigna_extremo(punto_t *p, carga_lineal_t *c)
{
    return cambia_campo(c, &carga_lineal_t::extremo, p);
}

double carl_asigna_valor(double valor, carga_lineal_t *c)
{
    return cambia_campo(c, &carga_lineal_t::valor, valor);
}

int8_t carl_asigna_hipotesis(int8_t h, carga_lineal_t *c)
{
    return cambia_campo(c, &carga_lineal_t::hipotesis, h);
}

/* ---------------------------------------------------------------- values of new loads */

double carp_valor_actual(void) { return s_valorPuntual; }
double carl_valor_actual(void) { return s_valorLineal; }
double cars_valor_actual(void) { return s_valorSuperficial; }
int8_t car_hipotesis_actual(void) { return s_hipotesis; }

static double cambia(double *v, double nuevo)
{
    const double viejo = *v;
    *v = nuevo;
    return viejo;
}

double carp_asigna_valor_actual(double v) { return cambia(&s_valorPuntual, v); }
double carl_asigna_valor_actual(double v) { return cambia(&s_valorLineal, v); }
double cars_asigna_valor_actual(double v) { return cambia(&s_valorSuperficial, v); }

int8_t car_asigna_hipotesis_actual(int8_t h)
{
    const int8_t vieja = s_hipotesis;
    s_hipotesis = h;
    return vieja;
}

/* ---------------------------------------------------------------- hypotheses in use */

static void anyade_hipotesis(int8_t h, array_t *grupos)
{
    // Keeps grupos free of repeats by searching it before adding, in order of first appearance:
    // loads with hypotheses 2, 1, 2, 3 turn an empty array into 2, 1, 3.
    const uint32_t n = arr_GetNumElementos(grupos);
    // The stored char is cast back to int8_t because plain char may be unsigned: a stored -1 would
    // then read as 255 and never match.
    for (uint32_t i = 0; i < n; i++)
        if ((int8_t)arr_GetChar(grupos, i) == h)
            return;
    arr_AnyadirChar(grupos, (char)h);
}

void carp_hipotesis_usadas(array_t *cargas_puntuales, array_t *grupos)
{
    ASERTO(grupos != NULL);
    ASERTO(cargas_puntuales != NULL);
    if (grupos == NULL || cargas_puntuales == NULL)
        return;
    // grupos is not emptied first, so calling the three functions of this family on one array
    // gathers the union of the hypotheses of all kinds of load.
    const uint32_t n = arr_GetNumElementos(cargas_puntuales);
    for (uint32_t i = 0; i < n; i++)
        anyade_hipotesis(car_hipotesis((carga_puntual_t *)arr_GetPuntero(cargas_puntuales, i)), grupos);
}

void carl_hipotesis_usadas(array_t *cargas_lineales, array_t *grupos)
{
    ASERTO(grupos != NULL);
    ASERTO(cargas_lineales != NULL);
    if (grupos == NULL || cargas_lineales == NULL)
        return;
    const uint32_t n = arr_GetNumElementos(cargas_lineales);
    for (uint32_t i = 0; i < n; i++)
        anyade_hipotesis(carl_hipotesis((carga_lineal_t *)arr_GetPuntero(cargas_lineales, i)), grupos);
}

void cars_hipotesis_usadas(array_t *cargas_superficiales, array_t *grupos)
{
    ASERTO(grupos != NULL);
    ASERTO(cargas_superficiales != NULL);
    if (grupos == NULL || cargas_superficiales == NULL)
        return;
    const uint32_t n = arr_GetNumElementos(cargas_superficiales);
    // Surface loads are read with the point load accessor, as they share its fields; only line
    // loads need their own.
    for (uint32_t i = 0; i < n; i++)
        anyade_hipotesis(car_hipotesis((carga_superficial_t *)arr_GetPuntero(cargas_superficiales, i)), grupos);
}
