// buscapil_marcas.cpp - the search marks of the plan (buscapil_marcas.h).
#include "buscapil_marcas.h"

#include <cmath>

#include "escalas.h"
#include "geoobra.h"
#include "obra.h"
#include "obrapil.h"
#include "odib.h"
#include "veassert.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"

// Works out the circle round a column or shear wall and draws it in exclusive-or. The two mark
// calls compare the stored state with the one asked for, take centre and radius from the geometry
// functions, and pass them to one drawing helper. The job is only read, so a mark call has to come
// before the caller stores the new state. The switch is merely kept here; no drawing call consults
// it.
#define MODULO_FUENTE "buscapil_marcas.cpp (ENTPIL2)"

namespace {

int16_t s_hay_marcas = 0;

bool en_pantalla(const vplan_salida_t *salida) { return salida != NULL && salida->m_salida == SALIDA_PANTALLA; }

// A state other than 1 counts as unmarked: 0 and 2 compare equal, so going from one to the other
// draws nothing.
bool marcado_de(int32_t estado) { return estado == 1; }

void circulo(vplan_salida_t *salida, double x, double y, double radio, int16_t zona, BOOL en_redibujo)
{
    if (!en_pantalla(salida)) return;
    if (!en_redibujo) vplpanta_activa_zona(salida, zona == ODIB_ZONA_DIBUJO ? ZONA_PANTALLA : ZONA_MAPA);
    const double margen = zona == ODIB_ZONA_DIBUJO ? esc_PixelsAMetros(20.0) : esc_PixelsAMetrosMapa(8.0);
    vplan_pon_pluma(salida, 1);
    vplan_pon_color(salida, 1);
    vplan_pon_tipo_linea(salida, 0);
    // Exclusive-or ends switched off whatever it was before; pen, colour and line type also stay
    // as set here.
    vplan_modo_xor(salida, CIERTO);
    vplan_circulo(salida, x, y, radio + margen);
    vplan_modo_xor(salida, FALSO);
    if (!en_redibujo && zona != ODIB_ZONA_DIBUJO) vplpanta_activa_zona(salida, ZONA_PANTALLA);
}

}  // namespace

int16_t buscapil_hay_marcas(void) { return s_hay_marcas; }
void buscapil_pon_marcas(BOOL hay) { s_hay_marcas = hay ? 1 : 0; }

BOOL buscapil_circulo_de_pilar(const obra_t *obra, uint16_t pilar, uint16_t planta, double *x, double *y, double *radio)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || pilar >= obra->numPilares) return FALSO;
    const pilar_t *p = &obra->pilar[pilar];
    // With first floor 2 and 3 floors, 2 to 4 are accepted and 5 is refused; the outputs are then
    // left unwritten.
    if (p->numPlantas == 0 || p->planta == NULL || planta < p->primeraPlanta ||
        planta >= p->primeraPlanta + p->numPlantas)
        return FALSO;
    obra_centro_pilar_planta(obra, pilar, planta, x, y);
    double L = 0, R = 0, B = 0, T = 0;
    // L = R = 0.15 and B = T = 0.20 give half widths 0.15 and 0.20, radius 0.25.
    obra_extension_pilar(obra, pilar, planta, FALSO, &L, &R, &B, &T);
    // the section's extents measured from its centre: half of each width
    const double ax = 0.5 * std::fabs(L + R), ay = 0.5 * std::fabs(B + T);
    *radio = std::sqrt(ax * ax + ay * ay);
    return CIERTO;
}

BOOL buscapil_circulo_de_pantalla(const obra_t *obra, uint16_t pantalla, double *x, double *y, double *radio)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || pantalla >= obra_num_pantallas(obra)) return FALSO;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Limits (0, 0) to (4, 3) give centre (2, 1.5) and radius 2.5.
    if (odib_limites_pantalla(obra, pantalla, &x0, &y0, &x1, &y1, FALSO) == 0) return FALSO;
    *x = 0.5 * (x0 + x1);
    *y = 0.5 * (y0 + y1);
    *radio = 0.5 * std::hypot(x1 - x0, y1 - y0);
    return CIERTO;
}

// No state is compared here, so two equal calls cancel out.
void buscapil_circulo_pilar(vplan_salida_t *salida, const obra_t *obra, uint16_t pilar, uint16_t planta, int16_t zona,
                            BOOL en_redibujo)
{
    double x = 0, y = 0, r = 0;
    if (buscapil_circulo_de_pilar(obra, pilar, planta, &x, &y, &r)) circulo(salida, x, y, r, zona, en_redibujo);
}

void buscapil_marca_pilar(vplan_salida_t *salida, const obra_t *obra, uint16_t pilar, int16_t zona, int32_t marcado,
                          BOOL en_redibujo)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || pilar >= obra->numPilares) return;
    if (marcado_de(obra->pilar[pilar].seleccionado) == marcado_de(marcado)) return;
    // Fixing the floor makes the erasing circle match the drawn one, whatever floor is on view.
    buscapil_circulo_pilar(salida, obra, pilar, obra->pilar[pilar].primeraPlanta, zona, en_redibujo);
}

void buscapil_marca_pantalla(vplan_salida_t *salida, const obra_t *obra, uint16_t pantalla, int16_t zona,
                             int32_t marcado, BOOL en_redibujo)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || pantalla >= obra_num_pantallas(obra)) return;
    if (marcado_de(obra->pantallas->geoUsada[pantalla].marca) == marcado_de(marcado)) return;
    double x = 0, y = 0, r = 0;
    if (buscapil_circulo_de_pantalla(obra, pantalla, &x, &y, &r)) circulo(salida, x, y, r, zona, en_redibujo);
}
