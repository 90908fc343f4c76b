// dimplaca.cpp - the dimensioning of a column's base plate (see dimplaca.h).
#define MODULO_FUENTE "dimplaca (PLACANCL)"
#include "dimplaca.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "acerolam.h"
#include "anclaje.h"
#include "array.h"
#include "complaca.h"
#include "disperno.h"
#include "placabas.h"
#include "plat_proceso.h"
#include "progreso.h"
#include "tipoplac.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"

namespace {

const char *const SIN_TEXTO = "---";

// Falls back to the placeholder when the catalogue returns NULL, so the result can go straight to
// a "%s" format without a null check.
const char *texto(uint16_t n)
{
    const char *t = msg_texto(ANCLAJE_CATALOGO, n);
    return t != NULL ? t : SIN_TEXTO;
}

// The steel catalogue gives the nominal diameter in millimetres, while the design works in metres:
// a 20 mm bolt comes back as 0.020.
double diametro_m(uint16_t acero, uint32_t diametro)
{
    return acerolam_diametro_nominal_perno_anclaje_mm(acero, diametro) * 0.001;
}

// Accepts a list of sizes only if it is non-empty, starts above 0.001, rises strictly and stays
// below 10. The strict order is what lets dimplaca_existe_valor_mayor stop at the first larger
// element and call it the next size. A list 0.20, 0.25, 0.25 is refused for its repeated value.
BOOL lista_valida(const array_t *lista)
{
    const uint32_t n = lista != NULL ? arr_GetNumElementos(lista) : 0;
    if (n == 0 || !(arr_GetDouble(lista, 0) > 0.001)) return FALSO;
    for (uint32_t i = 0; i < n; i++) {
        const double v = arr_GetDouble(lista, i);
        // The comparisons are written negated so that a NaN, which compares false with everything,
        // is refused too.
        if (!(v < 10.) || (i > 0 && !(v > arr_GetDouble(lista, i - 1)))) return FALSO;
    }
    return CIERTO;
}

// A missing or empty set counts as valid, since there is nothing to check. Otherwise the set must
// hold six forces per combination, each of them finite, because the moment maxima and the
// resistance check are computed straight from them.
BOOL conjunto_valido(const EsfComb *esf)
{
    if (esf == NULL || esf->numero == 0) return CIERTO;
    if (esf->num_esf != 6 || esf->comb == NULL) return FALSO;
    for (uint16_t k = 0; k < esf->numero; k++) {
        if (esf->comb[k].esf == NULL) return FALSO;
        for (int i = 0; i < 6; i++)
            if (!std::isfinite(esf->comb[k].esf[i])) return FALSO;
    }
    return CIERTO;
}

// Only the presence of both sets is tested. A set with zero combinations still counts as present.
BOOL hay_combinaciones(const dimplaca_diseno_t *d) { return d->hormigon != NULL && d->acero != NULL; }

// Returns 0 when no foundation depth was given. Callers that must tell this from a real depth also
// test the pointer.
double profundidad(const dimplaca_diseno_t *d)
{
    return d->espesor_cimentacion != NULL ? *d->espesor_cimentacion : 0.;
}

// --- raising one size (CIERTO when it cannot) ---

BOOL aumenta_en_lista(const array_t *lista, double *valor)
{
    double nuevo;
    // When nothing larger exists the search writes 0 into nuevo, so the current size must be left
    // alone here and only the CIERTO result passed on.
    if (!dimplaca_existe_valor_mayor(lista, *valor, &nuevo)) return CIERTO;
    *valor = nuevo;
    return FALSO;
}

BOOL aumenta_ancho(dimplaca_diseno_t *d, double *ancho) { return aumenta_en_lista(d->dimensiones_placa, ancho); }

// Serves the plate, the stiffeners and the edge stiffener alike: all three take their thickness
// from the series of the plate's steel. The design is const because the thickness to raise comes
// in through its own pointer.
BOOL aumenta_espesor_serie(const dimplaca_diseno_t *d, double *espesor)
{
    return aumenta_en_lista(acerolam_serie_espesores(d->indice_acero_placa), espesor);
}

BOOL aumenta_espesor(dimplaca_diseno_t *d) { return aumenta_espesor_serie(d, &d->espesor); }

// Adding 1 to the index, rather than subtracting 1 from the count, keeps the test right for an
// empty diameter table, where an unsigned subtraction would wrap round.
BOOL diametro_es_ultimo(const dimplaca_diseno_t *d)
{
    return d->indice_diametro + 1 >= acerolam_num_diametros_perno_anclaje(d->indice_acero_pernos) ? CIERTO : FALSO;
}

// Fails for two reasons: there is no further diameter, or the present anchor length would no
// longer fit under the cover of the next one. The index is untouched on failure, so callers can
// ask diametro_es_ultimo afterwards to learn which reason applied.
BOOL aumenta_diametro(dimplaca_diseno_t *d)
{
    if (diametro_es_ultimo(d)) return CIERTO;
    const double h = profundidad(d);
    if (d->espesor_cimentacion != NULL && h > 0.05 && h < 10.) {
        // The cover is taken for the next diameter, not the present one. With a depth of 0.60 and
        // a cover of 0.08 for that bolt, 0.52 is left, so an anchor of 0.55 blocks the change.
        const double cover = anclaje_recubrimiento_fondo(d->tipo_anclaje, d->indice_acero_pernos, d->indice_diametro + 1);
        if (d->longitud_anclaje > h - cover) return CIERTO;
    }
    d->indice_diametro++;
    return FALSO;
}

// Moves to the next listed length, provided it stays within the foundation. Without a foundation
// depth the limit of 10000 has no practical effect.
BOOL aumenta_longitud_anclaje(dimplaca_diseno_t *d)
{
    double lmax = 10000.;
    if (d->espesor_cimentacion != NULL) {
        lmax = profundidad(d) - anclaje_recubrimiento_fondo(d->tipo_anclaje, d->indice_acero_pernos, d->indice_diametro);
        // The length in hand must already fit above the bottom cover. dimplaca_valores_iniciales
        // and aumenta_diametro both check the fit before they let a design through.
        ASERTO(lmax > 0.001 && d->longitud_anclaje < lmax);
    }
    double nuevo;
    // The new length must end at least 1 cm short of the limit. For a depth of 0.60 and a cover of
    // 0.05 the limit is 0.55, so 0.50 is accepted and 0.55 is refused.
    if (!dimplaca_existe_valor_mayor(d->longitudes_anclaje, d->longitud_anclaje, &nuevo) || nuevo > lmax - 0.01)
        return CIERTO;
    d->longitud_anclaje = nuevo;
    return FALSO;
}

// Bolts are added in pairs. The design loop starts from 2 and the reductions take away 2 or 4, so
// the count stays even throughout.
void anyade_pernos(dimplaca_diseno_t *d) { d->num_pernos = static_cast<uint16_t>(d->num_pernos + 2); }

// Stiffeners in one direction where there are none: one when the type
// admits an odd count, else a pair.
void anyade_rigidizadores(dimplaca_diseno_t *d, bool en_x)
{
    uint16_t *n = en_x ? &d->rig_paralelos_x : &d->rig_paralelos_y;
    double *e = en_x ? &d->esp_paralelos_x : &d->esp_paralelos_y;
    // A direction that already has stiffeners is left as it is, so a repeated call cannot reset a
    // count or thickness that was raised earlier.
    if (*n != 0) return;
    const BOOL impar = en_x ? tipoplac_admite_impar_rigidizadores_x(d->tipo_placa)
                            : tipoplac_admite_impar_rigidizadores_y(d->tipo_placa);
    *n = impar ? 1 : 2;
    const array_t *serie = acerolam_serie_espesores(d->indice_acero_placa);
    *e = serie != NULL && arr_GetNumElementos(serie) > 0 ? arr_GetDouble(serie, 0) : 0.;
    // Both directions share one starting height. It is seeded from the list only while it is still
    // unset, so stiffening the second direction keeps the height already reached for the first.
    if (d->altura_inicial <= 0. && arr_GetNumElementos(d->altura_rigidizadores) > 0)
        d->altura_inicial = arr_GetDouble(d->altura_rigidizadores, 0);
}

// Whether one direction may be stiffened depends on the plate type and on how many stiffeners run
// in the other direction, so the answer can change between passes.
BOOL admite_rigidizadores(const dimplaca_diseno_t *d, bool en_x)
{
    return en_x ? tipoplac_admite_rigidizadores_x(d->tipo_placa, d->rig_paralelos_y)
                : tipoplac_admite_rigidizadores_y(d->tipo_placa, d->rig_paralelos_x);
}

// Both sides; CIERTO when neither can grow.
BOOL aumenta_lados(dimplaca_diseno_t *d)
{
    // Both calls are made before the results are combined. Joining the calls themselves with &&
    // would skip ancho_y whenever ancho_x had grown.
    const BOOL x = aumenta_ancho(d, &d->ancho_x), y = aumenta_ancho(d, &d->ancho_y);
    return x && y ? CIERTO : FALSO;
}

// Rules 9 and 12: a side too wide for the thickness.
int corrige_ancho_espesor(dimplaca_diseno_t *d, bool en_x)
{
    // Where the type admits no stiffeners, thickness is the only remedy. Otherwise a plate above
    // 0.029 is stiffened at once, and a thinner one is thickened first and stiffened only when its
    // series has run out. So 0.025 goes to the next thickness, while 0.030 gets stiffeners and is
    // then judged by the stiffened limit.
    if (!admite_rigidizadores(d, en_x)) return aumenta_espesor(d) ? DIMPLACA_ESPESORES_PLACA_AGOTADOS : 0;
    if (d->espesor > 0.029)
        anyade_rigidizadores(d, en_x);
    else if (aumenta_espesor(d))
        anyade_rigidizadores(d, en_x);
    return 0;
}

// After a failed cantilever check in one direction.
int corrige_rigidizadores(dimplaca_diseno_t *d, bool en_x, int modo)
{
    // modo 1 is used for the _DOBLE codes and changes several stiffener sizes in one pass. modo 0
    // takes smaller steps, beginning with the plate thickness.
    uint16_t *n = en_x ? &d->rig_paralelos_x : &d->rig_paralelos_y;
    double *e = en_x ? &d->esp_paralelos_x : &d->esp_paralelos_y;
    if (!admite_rigidizadores(d, en_x)) {
        // A direction that admits no stiffeners must not have any, so only the plate thickness is
        // left to raise.
        ASERTO(*n == 0);
        return aumenta_espesor(d) ? DIMPLACA_ESPESORES_PLACA_AGOTADOS : 0;
    }
    const BOOL impar = en_x ? tipoplac_admite_impar_rigidizadores_x(d->tipo_placa)
                            : tipoplac_admite_impar_rigidizadores_y(d->tipo_placa);
    // Count and height go up together: one stiffener higher than 0.15 becomes two, and two higher
    // than 0.3 become three if the type admits an odd count. For example, one stiffener at 0.20
    // becomes two at the next listed height, but one at 0.15 stays single and gains height only.
    if (modo == 1) {
        if (*n == 0)
            anyade_rigidizadores(d, en_x);
        else if (*n == 1 && d->altura_inicial > 0.15) {
            *n = 2;
            if (dimplaca_aumenta_alturas_rigidizadores(d)) return DIMPLACA_ALTURAS_RIGIDIZADOR_AGOTADAS;
        } else if (*n == 2 && d->altura_inicial > 0.3 && impar) {
            if (dimplaca_aumenta_alturas_rigidizadores(d)) return DIMPLACA_ALTURAS_RIGIDIZADOR_AGOTADAS;
            *n = 3;
        } else {
            // Asks for two height steps. The || stops at the first failure, so a single remaining
            // step is taken but still reported as exhausted.
            if (dimplaca_aumenta_alturas_rigidizadores(d) || dimplaca_aumenta_alturas_rigidizadores(d))
                return DIMPLACA_ALTURAS_RIGIDIZADOR_AGOTADAS;
        }
        // Reached from each branch above that did not return, so the stiffener thickness rises as
        // well. Stiffeners that were only just added therefore end on the second thickness of the
        // series.
        return aumenta_espesor_serie(d, e) ? DIMPLACA_ESPESORES_RIGIDIZADOR_AGOTADOS : 0;
    }
    // Without stiffeners in this direction, a plate above 0.03 gets them and is also thickened. A
    // thinner plate is only thickened, and is stiffened if its series has run out. Something
    // changes either way, so no error is returned.
    if (*n == 0) {
        if (d->espesor > 0.03) anyade_rigidizadores(d, en_x);
        if (aumenta_espesor(d) && *n == 0) anyade_rigidizadores(d, en_x);
        return 0;
    }
    // Tries plate thickness, then stiffener height, then stiffener thickness, and stops at the
    // first that can grow. The error is returned only when all three are exhausted.
    if (!aumenta_espesor(d)) return 0;
    if (!dimplaca_aumenta_alturas_rigidizadores(d)) return 0;
    if (!aumenta_espesor_serie(d, e)) return 0;
    return DIMPLACA_ALTURAS_RIGIDIZADOR_AGOTADAS;
}

// Gives direccion_pernos and hay_flectores the same conversion from the six forces to plate
// moments, including the traspuesta flag. The first asks at the column's force point, the second
// at the origin.
void fuerzas_en_placa(const dimplaca_diseno_t *d, const double *f, double dx, double dy, double *Mx, double *My)
{
    complaca_esfuerzos_en_punto(f, dx, dy, d->traspuesta, NULL, NULL, NULL, Mx, My, NULL);
}

// Where the column's forces act on the plate.
void punto_fuerzas(const dimplaca_diseno_t *d, double distancia, double *px, double *py)
{
    // The point depends on the current sides, stiffeners and bolt diameter, so it has to be worked
    // out again in each pass.
    double a = 0., b = 0., cx = 0., cy = 0.;
    placabas_anchos_perfil(d->rect_perfil, &a, &b);
    placabas_coordenadas_perfil(a, b, d->posicion_x_perfil, d->posicion_y_perfil, d->ancho_x, d->ancho_y,
                                d->rig_paralelos_x, d->esp_paralelos_x, d->rig_paralelos_y, d->esp_paralelos_y,
                                d->tipo_placa, d->indice_acero_pernos, d->indice_diametro, distancia, &cx, &cy);
    *px = cx + d->desplazamiento_x;
    *py = cy + d->desplazamiento_y;
}

// 1 when the concrete combinations' Mx dominates, 2 when My does, else 0.
int direccion_pernos(const dimplaca_diseno_t *d, double distancia)
{
    // Without concrete combinations there is no moment to compare, and the layout gets the
    // balanced answer 0. The steel combinations are not consulted.
    if (d->hormigon == NULL) return 0;
    double px, py;
    punto_fuerzas(d, distancia, &px, &py);
    double mx = 0., my = 0.;
    for (uint16_t k = 0; k < d->hormigon->numero; k++) {
        double Mx, My;
        fuerzas_en_placa(d, d->hormigon->comb[k].esf, px, py, &Mx, &My);
        mx = std::fmax(mx, std::fabs(Mx));
        my = std::fmax(my, std::fabs(My));
    }
    // A direction dominates only when it exceeds the other by more than 10 %. With 50 against 40
    // the test is 50 > 44 and the answer is 1; with 42 against 40 neither test holds and the
    // answer is 0.
    if (mx > 1.1 * my) return 1;
    if (my > 1.1 * mx) return 2;
    return 0;
}

// Records which moments are present at all. dimplaca_corrige_comprobacion reads these flags to
// decide which side to widen when the concrete finds no equilibrium.
void hay_flectores(dimplaca_diseno_t *d)
{
    d->hay_flector_x = d->hay_flector_y = FALSO;
    if (d->hormigon == NULL) return;
    for (uint16_t k = 0; k < d->hormigon->numero; k++) {
        double Mx, My;
        fuerzas_en_placa(d, d->hormigon->comb[k].esf, 0., 0., &Mx, &My);
        // The flags are only switched on inside the loop, so one combination above 0.01 is enough,
        // whatever the others give.
        if (std::fabs(Mx) > 0.01) d->hay_flector_x = CIERTO;
        if (std::fabs(My) > 0.01) d->hay_flector_y = CIERTO;
        if (std::fabs(Mx) > 1.0) {
            if (d->posicion_x_perfil == 1 || d->posicion_x_perfil == 2) d->hay_flector_x = CIERTO;
            if (d->posicion_y_perfil == 1 || d->posicion_y_perfil == 2) d->hay_flector_y = CIERTO;
        }
    }
}

void texto_progreso(const dimplaca_diseno_t *d, int pasada, progreso_t *progreso)
{
    // The labels are built only when there is a progress object to show them.
    if (progreso == NULL) return;
    char placa[64], pernos[96];
    placabas_rotulo_placa(d->ancho_x, d->ancho_y, d->espesor, placa, sizeof placa, CIERTO);
    // The anchor length is multiplied by 100, turning metres into centimetres for the label: 0.30
    // is shown as 30.
    anclaje_rotulo_pernos(pernos, sizeof pernos, d->indice_acero_pernos, d->indice_diametro, d->num_pernos,
                          d->longitud_anclaje * 100., USHRT_MAX, FALSO);
    prg_mensaje_temporal(progreso, "%s (%d): %s  %s", texto(132), pasada, placa, pernos);
}

}  // namespace

// Translates a design error code from 1 to 12 into catalogue text. Any other code, including 0 for
// no error, is an internal error and yields the placeholder.
const char *dimplaca_texto_error(int codigo)
{
    // The table is indexed directly by the code, so it must stay in step with the error constants.
    // Entry 0 only fills the unused position, and codes 9 and 10 share message 27.
    static const uint16_t mensajes[13] = {0, 19, 20, 21, 22, 23, 24, 25, 26, 27, 27, 28, 29};
    if (codigo < 1 || codigo > 12) {
        ERROR_INTERNO();
        return SIN_TEXTO;
    }
    return texto(mensajes[codigo]);
}

// Returns the first element above valor, which is the next size up only because the lists ascend.
// valor itself need not be listed: in 0.2, 0.3, 0.4 both 0.30 and 0.35 lead to 0.4. From 0.4 there
// is no larger value, and nuevo_valor is set to 0. A NULL list behaves as an empty one.
BOOL dimplaca_existe_valor_mayor(const array_t *lista, double valor, double *nuevo_valor)
{
    for (uint32_t i = 0; lista != NULL && i < arr_GetNumElementos(lista); i++)
        if (arr_GetDouble(lista, i) > valor) {
            if (nuevo_valor != NULL) *nuevo_valor = arr_GetDouble(lista, i);
            return CIERTO;
        }
    if (nuevo_valor != NULL) *nuevo_valor = 0.;
    return FALSO;
}

// Raises the starting height one step and derives the final height from it, so the two stay
// consistent. When no larger height exists it returns CIERTO and leaves both as they were.
BOOL dimplaca_aumenta_alturas_rigidizadores(dimplaca_diseno_t *d)
{
    double h0;
    if (!dimplaca_existe_valor_mayor(d->altura_rigidizadores, d->altura_inicial, &h0)) return CIERTO;
    d->altura_inicial = h0;
    double h1 = 0.;
    // The final height is the smallest listed one above a third of the starting height. With 0.10,
    // 0.15, 0.25 and a start of 0.15, h0 becomes 0.25, a third is 0.083 and h1 is 0.10.
    dimplaca_existe_valor_mayor(d->altura_rigidizadores, h0 / 3., &h1);
    // If the search comes back to h0 itself, there is no usable lower height. With h0 at 0.10 as
    // the smallest in the list, both searches return 0.10 and the final height is set to 0.
    if (std::fabs(h1 - h0) < 0.0001) {
        dimplaca_existe_valor_mayor(d->altura_rigidizadores, h0 - 0.01, &h1);
        if (std::fabs(h1 - h0) < 0.0001) h1 = 0.;
    }
    d->altura_final = h1;
    return FALSO;
}

// Sets the smallest size of everything: first diameter, first thickness, first anchor length and
// the smallest square plate that takes two bolts. The corrections mostly enlarge from here, so a
// start that is already impossible ends the design.
int dimplaca_valores_iniciales(dimplaca_diseno_t *d)
{
    d->indice_diametro = 0;
    const double diam = diametro_m(d->indice_acero_pernos, 0);
    // Two edge distances plus one bolt spacing, with a 10 % margin. If the factors were 2 and 3, a
    // 20 mm bolt would need (0.08 + 0.06) * 1.1 = 0.154. The tiny subtraction lets a listed side
    // exactly equal to the minimum pass the strict search.
    const double minimo = (2. * (acerolam_factor_distancia_borde() * diam) + acerolam_factor_separacion_pernos() * diam) * 1.1 -
                          0.000000001;
    double lado;
    if (!dimplaca_existe_valor_mayor(d->dimensiones_placa, minimo, &lado)) return DIMPLACA_SIN_VALORES_INICIALES;
    d->ancho_x = d->ancho_y = lado;
    const array_t *serie = acerolam_serie_espesores(d->indice_acero_placa);
    if (serie == NULL || arr_GetNumElementos(serie) == 0) return DIMPLACA_SIN_VALORES_INICIALES;
    d->espesor = arr_GetDouble(serie, 0);
    if (arr_GetNumElementos(d->longitudes_anclaje) == 0) return DIMPLACA_SIN_VALORES_INICIALES;
    d->longitud_anclaje = arr_GetDouble(d->longitudes_anclaje, 0);
    if (!(d->longitud_anclaje > 0.01 && d->longitud_anclaje < 50.)) return DIMPLACA_SIN_VALORES_INICIALES;
    const double h = profundidad(d);
    if (d->espesor_cimentacion != NULL && h > 0.01) {
        const double cover = anclaje_recubrimiento_fondo(d->tipo_anclaje, d->indice_acero_pernos, 0);
        // The shortest anchor must fit above the bottom cover. With a depth of 0.30, a cover of
        // 0.05 and a first length of 0.30, only 0.25 is available. Later corrections can only
        // lengthen the anchor, so there is no way forward.
        if (h < cover || h - cover < d->longitud_anclaje) return DIMPLACA_SIN_VALORES_INICIALES;
    }
    return DIMPLACA_NO_HAY_ERROR;
}

// Returns the first broken rule and changes nothing. The order matters because
// dimplaca_corrige_dimensionado repairs just that one rule before the next pass checks them all
// again.
int dimplaca_comprueba_reglas(const dimplaca_diseno_t *d)
{
    const double ax = d->ancho_x, ay = d->ancho_y, t = d->espesor;
    ASERTO(ax > 0.01 && ay > 0.01 && t > 0.0001 && t < 0.5);
    ASERTO(d->esp_rigidizador_borde >= 0. && d->alt_rigidizador_borde >= 0.);
    const bool borde = d->esp_rigidizador_borde > 0.0001;
    // An edge stiffener needs stiffeners in both directions and must be higher than it is thick.
    // Without one, its height must be zero as well.
    ASERTO(!borde || (d->esp_rigidizador_borde < d->alt_rigidizador_borde && d->rig_paralelos_x > 0 &&
                      d->rig_paralelos_y > 0));
    ASERTO(borde || std::fabs(d->alt_rigidizador_borde) < 0.0000001);
    const double z = std::fmax(ax, ay);
    const double diam = diametro_m(d->indice_acero_pernos, d->indice_diametro);
    const bool rig = d->rig_paralelos_x > 0 || d->rig_paralelos_y > 0;
    const double *max_sin = d->maximo_ancho_espesor_sin_rigidizar, *max_con = d->maximo_ancho_espesor_rigidizado;
    // A plate with two bolts may be as elongated as it needs to be. With more bolts, 0.60 by 0.30
    // gives a ratio of 2 and is refused.
    if (d->num_pernos > 2 && z / std::fmin(ax, ay) > 1.5) return DIMPLACA_PROPORCION_LADOS;
    // A side may be at most 50 times the thickness: 0.60 on a 10 mm plate fails, since 50 * 0.010
    // is 0.50.
    if (ax > 50. * t || ay > 50. * t) return DIMPLACA_ESBELTEZ_PLACA;
    // The bolt must be at least the mean side over 25. Two sides of 0.60 give 1.20 / 50 = 0.024,
    // so a 20 mm bolt is too small.
    if ((ax + ay) / 50. > diam) return DIMPLACA_DIAMETRO_PEQUENYO;
    // The stiffener must be at least 0.35 of the longer side: for 0.60 that is 0.21, and a height
    // of 0.20 fails.
    if (rig && 0.35 * z > d->altura_inicial) return DIMPLACA_ALTURA_RIGIDIZADORES;
    if (rig && borde && 0.5 * t > d->esp_rigidizador_borde) return DIMPLACA_ESPESOR_RIGIDIZADOR_BORDE;
    if (rig && borde && 0.35 * z > d->alt_rigidizador_borde) return DIMPLACA_ALTURA_RIGIDIZADOR_BORDE;
    if (d->rig_paralelos_x > 0 && 0.5 * t > d->esp_paralelos_x) return DIMPLACA_ESPESOR_RIGIDIZADORES_X;
    // The ratio limits are optional, and a NULL pointer switches the limit off. Each side is
    // checked against the stiffened limit if it has stiffeners in that direction and against the
    // plain one if not, so adding a stiffener changes which limit applies.
    if (d->rig_paralelos_x > 0 && max_con != NULL && ax > t * *max_con) return DIMPLACA_ANCHO_ESPESOR_RIGIDIZADO_X;
    if (d->rig_paralelos_x == 0 && max_sin != NULL && ax > t * *max_sin) return DIMPLACA_ANCHO_ESPESOR_X;
    if (d->rig_paralelos_y > 0 && 0.5 * t > d->esp_paralelos_y) return DIMPLACA_ESPESOR_RIGIDIZADORES_Y;
    if (d->rig_paralelos_y > 0 && max_con != NULL && ay > t * *max_con) return DIMPLACA_ANCHO_ESPESOR_RIGIDIZADO_Y;
    if (d->rig_paralelos_y == 0 && max_sin != NULL && ay > t * *max_sin) return DIMPLACA_ANCHO_ESPESOR_Y;
    if (tipoplac_exige_rigidizadores_x(d->tipo_placa) && d->rig_paralelos_x == 0)
        return DIMPLACA_TIPO_EXIGE_RIGIDIZADORES_X;
    // Both directions are checked with the same starting height but with their own thickness.
    // Raising the height to satisfy an earlier rule can therefore make this one fail in a later
    // pass.
    if ((d->rig_paralelos_x > 0 &&
         !complaca_rigidizador_admisible(d->indice_acero_placa, d->altura_inicial, d->esp_paralelos_x)) ||
        (d->rig_paralelos_y > 0 &&
         !complaca_rigidizador_admisible(d->indice_acero_placa, d->altura_inicial, d->esp_paralelos_y)))
        return DIMPLACA_ESBELTEZ_RIGIDIZADORES;
    return DIMPLACA_NO_ERROR_DIMENSIONADO;
}

// Makes one change that works towards the given rule and returns 0, or returns the error that says
// which size has run out. It does not check whether one step was enough; the next pass does that.
int dimplaca_corrige_dimensionado(dimplaca_diseno_t *d, int regla)
{
    switch (regla) {
    case DIMPLACA_PROPORCION_LADOS:
        // Only the shorter side grows, which brings the ratio down. Equal sides cannot break this
        // rule, so reaching the end of the case is an internal error.
        if (d->ancho_x > d->ancho_y + 0.01) return aumenta_ancho(d, &d->ancho_y) ? DIMPLACA_DIMENSIONES_AGOTADAS : 0;
        if (d->ancho_y > d->ancho_x + 0.01) return aumenta_ancho(d, &d->ancho_x) ? DIMPLACA_DIMENSIONES_AGOTADAS : 0;
        ERROR_INTERNO();
        return 0;
    case DIMPLACA_ESBELTEZ_PLACA:
    case DIMPLACA_ANCHO_ESPESOR_RIGIDIZADO_X:
    case DIMPLACA_ANCHO_ESPESOR_RIGIDIZADO_Y:
        return aumenta_espesor(d) ? DIMPLACA_ESPESORES_PLACA_AGOTADOS : 0;
    case DIMPLACA_DIAMETRO_PEQUENYO:
        if (!aumenta_diametro(d)) return 0;
        // Tells a diameter table that has run out from a bolt held back by the foundation depth,
        // since aumenta_diametro reports both the same way.
        return diametro_es_ultimo(d) ? DIMPLACA_DIAMETROS_AGOTADOS : DIMPLACA_DIAMETRO_LIMITADO_CIMENTACION;
    case DIMPLACA_ALTURA_RIGIDIZADORES:
        return dimplaca_aumenta_alturas_rigidizadores(d) ? DIMPLACA_ALTURAS_RIGIDIZADOR_AGOTADAS : 0;
    case DIMPLACA_ESPESOR_RIGIDIZADOR_BORDE:
        return aumenta_espesor_serie(d, &d->esp_rigidizador_borde) ? DIMPLACA_ESPESORES_RIGIDIZADOR_BORDE_AGOTADOS : 0;
    case DIMPLACA_ALTURA_RIGIDIZADOR_BORDE:
        return aumenta_en_lista(d->altura_rigidizadores, &d->alt_rigidizador_borde)
                   ? DIMPLACA_ALTURAS_RIGIDIZADOR_BORDE_AGOTADAS
                   : 0;
    case DIMPLACA_ESPESOR_RIGIDIZADORES_X:
        return aumenta_espesor_serie(d, &d->esp_paralelos_x) ? DIMPLACA_ESPESORES_RIGIDIZADOR_AGOTADOS : 0;
    case DIMPLACA_ESPESOR_RIGIDIZADORES_Y:
        return aumenta_espesor_serie(d, &d->esp_paralelos_y) ? DIMPLACA_ESPESORES_RIGIDIZADOR_AGOTADOS : 0;
    case DIMPLACA_ANCHO_ESPESOR_X: return corrige_ancho_espesor(d, true);
    case DIMPLACA_ANCHO_ESPESOR_Y: return corrige_ancho_espesor(d, false);
    case DIMPLACA_TIPO_EXIGE_RIGIDIZADORES_X:
        ASERTO(admite_rigidizadores(d, true));
        anyade_rigidizadores(d, true);
        return 0;
    case DIMPLACA_DISPOSICION_PERNOS:
        // While reduction is allowed, fewer bolts are tried before a larger plate: 10 drop to 6, 8
        // to 6 and 4 to 2. Otherwise both sides grow.
        if (d->reduccion_pernos && d->num_pernos > 2) {
            d->num_pernos = static_cast<uint16_t>(d->num_pernos - (d->num_pernos >= 9 ? 4 : 2));
            return 0;
        }
        return aumenta_lados(d) ? DIMPLACA_DIMENSIONES_AGOTADAS : 0;
    case DIMPLACA_ESBELTEZ_RIGIDIZADORES: {
        // If the X stiffeners are absent or admissible, the rule must have failed for Y, so the Y
        // thickness is the one to raise.
        const bool en_x = d->rig_paralelos_x > 0 &&
                          !complaca_rigidizador_admisible(d->indice_acero_placa, d->altura_inicial, d->esp_paralelos_x);
        return aumenta_espesor_serie(d, en_x ? &d->esp_paralelos_x : &d->esp_paralelos_y)
                   ? DIMPLACA_ESPESORES_RIGIDIZADOR_AGOTADOS
                   : 0;
    }
    default: ERROR_INTERNO(); return 0;
    }
}

// Reacts to a failed geometry or resistance check by enlarging something, and returns 0 if the
// design may be tried again. Many cases first bring the plate to four bolts before touching any
// other size.
int dimplaca_corrige_comprobacion(dimplaca_diseno_t *d, int codigo)
{
    // The count on entry. The tests on n below refer to the design that failed, not to bolts added
    // in the meantime.
    const uint16_t n = d->num_pernos;
    switch (codigo) {
    case COMPLACA_ANCHO_X_MENOR_PERFIL:
    case COMPLACA_ANCHO_X_INSUFICIENTE: return aumenta_ancho(d, &d->ancho_x) ? DIMPLACA_DIMENSIONES_AGOTADAS : 0;
    case COMPLACA_ANCHO_Y_MENOR_PERFIL:
    case COMPLACA_ANCHO_Y_INSUFICIENTE: return aumenta_ancho(d, &d->ancho_y) ? DIMPLACA_DIMENSIONES_AGOTADAS : 0;
    // The starting height is raised directly to that of the edge stiffener, without going through
    // dimplaca_aumenta_alturas_rigidizadores, so the final height is not derived again.
    case COMPLACA_ALTURA_INICIAL_MENOR_BORDE:
        ASERTO(d->esp_rigidizador_borde > 0.0001 && d->esp_rigidizador_borde < d->alt_rigidizador_borde);
        d->altura_inicial = d->alt_rigidizador_borde;
        return 0;
    case COMPLACA_ALTURA_FINAL_MENOR_BORDE:
        ASERTO(d->esp_rigidizador_borde > 0.0001 && d->esp_rigidizador_borde < d->alt_rigidizador_borde);
        d->altura_final = d->alt_rigidizador_borde;
        return 0;
    case COMPLACA_HORMIGON_SIN_EQUILIBRIO: {
        if (n < 4) {
            anyade_pernos(d);
            return 0;
        }
        // Without moments neither side is favoured, so both are widened together.
        if (!d->hay_flector_x && !d->hay_flector_y) return aumenta_lados(d) ? DIMPLACA_DIMENSIONES_AGOTADAS : 0;
        // A plate with a side above 0.6 and fewer than 13 bolts gets more bolts instead of more
        // width.
        if (n < 13 && (d->ancho_x > 0.6 || d->ancho_y > 0.6)) {
            anyade_pernos(d);
            return 0;
        }
        const double ax0 = d->ancho_x, ay0 = d->ancho_y;
        BOOL ultimo_x = FALSO, ultimo_y = FALSO;
        // My is resisted by widening ancho_x and Mx by widening ancho_y. If the side wanted has
        // run out and the other was not already being widened, the other is tried instead.
        if (d->hay_flector_y) ultimo_x = aumenta_ancho(d, &d->ancho_x);
        if (d->hay_flector_x) ultimo_y = aumenta_ancho(d, &d->ancho_y);
        if (ultimo_x && !d->hay_flector_x) aumenta_ancho(d, &d->ancho_y);
        if (ultimo_y && !d->hay_flector_y) aumenta_ancho(d, &d->ancho_x);
        // Exact comparison is enough here, because a side that could not grow still holds the very
        // value that was saved.
        return d->ancho_x == ax0 && d->ancho_y == ay0 ? DIMPLACA_DIMENSIONES_AGOTADAS : 0;
    }
    case COMPLACA_HORMIGON_SIN_EQUILIBRIO_MITAD:
        // Several sizes grow in one pass: both sides, then two bolts, two more on a plate with a
        // side above 0.6 that still has fewer than 13, and another two if the diameter cannot
        // rise. Four bolts can thus become 6, 8 or 10.
        if (aumenta_lados(d)) return DIMPLACA_DIMENSIONES_AGOTADAS;
        anyade_pernos(d);
        if (d->num_pernos < 13 && (d->ancho_x > 0.6 || d->ancho_y > 0.6)) anyade_pernos(d);
        if (aumenta_diametro(d)) anyade_pernos(d);
        return 0;
    case COMPLACA_ANCLAJE_PERNOS_DOBLE: {
        if (n < 4) {
            anyade_pernos(d);
            return 0;
        }
        const double L0 = d->longitud_anclaje;
        // The work is done in the condition. The length climbs through the list until it is at
        // least 1.5 times the original or cannot grow further: from 0.30 it goes on to 0.45 or
        // more.
        while (d->longitud_anclaje < 1.5 * L0 && !aumenta_longitud_anclaje(d)) {
        }
        // If the length did not move, bolts make up for it. The diameter is then raised in the
        // same pass, and a further pair is added if that fails or if the anchors are long: above
        // 1.0 for any count, above 0.8 up to 11 bolts.
        if (std::fabs(d->longitud_anclaje - L0) < 0.0001) anyade_pernos(d);
        if (aumenta_diametro(d))
            anyade_pernos(d);
        else if ((d->longitud_anclaje > 0.8 && d->num_pernos <= 11) || d->longitud_anclaje > 1.0)
            anyade_pernos(d);
        return 0;
    }
    case COMPLACA_ANCLAJE_PERNOS: {
        const double L = d->longitud_anclaje, h = profundidad(d);
        if (n < 4 || (n <= 7 && L > 0.9)) {
            anyade_pernos(d);
            return 0;
        }
        // With more than 0.2 of foundation to spare the length grows first, otherwise the diameter
        // does. At a depth of 0.60, an anchor of 0.30 is lengthened while one of 0.45 gets a
        // thicker bolt. The && makes the second remedy a fallback, and bolts are added only if
        // both fail.
        if (d->espesor_cimentacion == NULL || L + 0.2 < h) {
            if (aumenta_longitud_anclaje(d) && aumenta_diametro(d)) anyade_pernos(d);
        } else if (L <= h + 0.1) {
            if (aumenta_diametro(d) && aumenta_longitud_anclaje(d)) anyade_pernos(d);
        } else
            anyade_pernos(d);
        return 0;
    }
    case COMPLACA_APLASTAMIENTO_PLACA:
        if (n < 4) {
            anyade_pernos(d);
            return 0;
        }
        // The diameter is raised only once the plate thickness has run out. If that fails too, the
        // error tells whether the foundation was the obstacle.
        if (!aumenta_espesor(d) || !aumenta_diametro(d)) return 0;
        return diametro_es_ultimo(d) ? DIMPLACA_ESPESORES_PLACA_AGOTADOS : DIMPLACA_DIAMETRO_LIMITADO_CIMENTACION;
    case COMPLACA_PERNOS_ACERO_DOBLE:
        if (aumenta_diametro(d)) {
            anyade_pernos(d);
            return 0;
        }
        // The diameter has already grown at this point, and bolts are added on top if there is
        // room. With 3 to 6 bolts that means one side above 0.39 or both above 0.29: 0.35 by 0.35
        // gets a pair, 0.35 by 0.25 does not.
        if (n < 3)
            anyade_pernos(d);
        else if (n <= 6) {
            const bool uno = d->ancho_x > 0.39 || d->ancho_y > 0.39, ambos = d->ancho_x > 0.29 && d->ancho_y > 0.29;
            if (uno || ambos) anyade_pernos(d);
        } else
            anyade_pernos(d);
        return 0;
    case COMPLACA_PERNOS_ACERO:
        // The || leaves the diameter alone while there are fewer than four bolts. From four on, a
        // pair is added only when the diameter cannot grow.
        if (n < 4 || aumenta_diametro(d)) anyade_pernos(d);
        return 0;
    case COMPLACA_FLEXION_PLACA_DOBLE: {
        if (n < 4) {
            anyade_pernos(d);
            return 0;
        }
        const double t0 = d->espesor;
        // Climbs the series until the plate is at least half as thick again, so 0.020 goes to
        // 0.030 or more. Running out on the way is an error only if no step at all was made.
        while (d->espesor < 1.5 * t0 && !aumenta_espesor(d)) {
        }
        return std::fabs(d->espesor - t0) < 0.00001 ? DIMPLACA_ESPESORES_PLACA_AGOTADOS : 0;
    }
    case COMPLACA_FLEXION_PLACA:
        if (n < 4) {
            anyade_pernos(d);
            return 0;
        }
        return aumenta_espesor(d) ? DIMPLACA_ESPESORES_PLACA_AGOTADOS : 0;
    case COMPLACA_VUELOS_X_DOBLE: return corrige_rigidizadores(d, true, 1);
    case COMPLACA_VUELOS_X: return corrige_rigidizadores(d, true, 0);
    case COMPLACA_VUELOS_Y_DOBLE: return corrige_rigidizadores(d, false, 1);
    case COMPLACA_VUELOS_Y: return corrige_rigidizadores(d, false, 0);
    case COMPLACA_NO_HAY_ERROR:
    case COMPLACA_RIGIDIZADORES_X_NO_ADMITIDOS:
    case COMPLACA_RIGIDIZADORES_Y_NO_ADMITIDOS:
    case COMPLACA_RIGIDIZADOR_BORDE_SIN_RIGIDIZADORES:
    case COMPLACA_ANCLAJE_ESPESOR_CIMENTACION:
    case COMPLACA_ESPESOR_RIGIDIZADORES_PERFIL: {
        // no reaction raises a size out of these: the design cannot go on
        char mensaje[256];
        std::snprintf(mensaje, sizeof mensaje, "DIMPLACA: error comprobacion no previsto: %s",
                      codigo == 0 ? "0" : complaca_texto_error(codigo));
        error_interno(mensaje, MODULO_FUENTE, __LINE__);
        return DIMPLACA_ERROR_INTERNO;
    }
    default: ERROR_INTERNO(); return 0;
    }
}

// Repeats one cycle: check the geometry, then the rules, lay out the bolts, check the resistance,
// and correct the first failure found. It ends when a pass finds nothing wrong, when a correction
// runs out of sizes or at the pass limit. On success the bolt layout in coord_pernos belongs to
// the caller.
int dimplaca_dimensiona_diseno(dimplaca_diseno_t *d, progreso_t *progreso)
{
    if (plat_entorno_definido("ESF_PLACA") && hay_combinaciones(d)) dimplaca_escribe_esfuerzos(d);
    // The pointer is cleared without destroying what it held, so the design must not arrive owning
    // a layout. It also leaves NULL behind for the early returns below.
    d->coord_pernos = NULL;
    d->rig_paralelos_x = d->rig_paralelos_y = 0;
    d->esp_paralelos_x = d->esp_paralelos_y = 0.;
    d->altura_inicial = d->altura_final = 0.;
    d->esp_rigidizador_borde = d->alt_rigidizador_borde = 0.;
    // The lists are checked before any search, since each size increase relies on their ascending
    // order.
    const BOOL listas = lista_valida(d->dimensiones_placa) && lista_valida(d->longitudes_anclaje) &&
                        lista_valida(d->altura_rigidizadores);
    ASERTO_TEXTO(listas, "configpl_comprueba(configuracion)");
    if (!listas) return DIMPLACA_SIN_VALORES_INICIALES;
    ASERTO(d->acero == NULL || d->hormigon != NULL);
    // The two sets go together: both present or both absent, and both empty or both filled.
    if (!conjunto_valido(d->hormigon) || !conjunto_valido(d->acero) || (d->hormigon == NULL) != (d->acero == NULL) ||
        (d->hormigon != NULL && (d->hormigon->numero == 0) != (d->acero->numero == 0)))
        return DIMPLACA_ESFUERZOS_NO_VALIDOS;
    if (dimplaca_valores_iniciales(d) != DIMPLACA_NO_HAY_ERROR) return DIMPLACA_SIN_VALORES_INICIALES;
    // Must run before the loop, whose corrections read the flags. Once is enough, because the
    // moments are taken at the origin and do not depend on the sizes being changed.
    hay_flectores(d);
    d->num_pernos = 2;
    // Starting from 0 makes the first pass, with 2 bolts, count as a new maximum and so allow
    // reduction.
    d->max_pernos = 0;
    d->reduccion_pernos = FALSO;
    progreso_t *propio = NULL;
    // A progress object is created only if the caller brought none. It is kept in propio as well,
    // so that at the end only our own is closed.
    if (progreso == NULL) progreso = propio = prg_crea_grande(NULL, NULL, texto(131));

    int pasada = 0, resultado = DIMPLACA_NO_HAY_ERROR, E = 0, F = 0;
    do {
        // Worked out in each pass, because the diameter and the edge stiffener thickness may have
        // changed in the last correction.
        const double dmin =
            disperno_distancia_minima_borde(d->indice_acero_pernos, d->indice_diametro, d->esp_rigidizador_borde);
        texto_progreso(d, pasada, progreso);
        // Reduction is allowed only when the count passes its previous maximum. If 8 bolts do not
        // fit and drop to 6, the maximum stays at 8 and reduction is off. Should the count return
        // to 8, the plate grows instead. This keeps the loop from adding and removing the same
        // bolts forever.
        if (d->num_pernos > d->max_pernos) d->reduccion_pernos = CIERTO;
        if (d->reduccion_pernos) d->max_pernos = d->num_pernos;
        E = complaca_error_no_resistente(d->rect_perfil, d->ancho_x, d->ancho_y, d->rig_paralelos_x, d->esp_paralelos_x,
                                         d->rig_paralelos_y, d->esp_paralelos_y, d->altura_inicial, d->altura_final,
                                         d->esp_rigidizador_borde, d->alt_rigidizador_borde, d->tipo_anclaje,
                                         d->indice_acero_pernos, d->indice_diametro, d->longitud_anclaje,
                                         d->espesor_cimentacion, d->tipo_placa);
        F = 0;
        if (E == 0) {
            F = dimplaca_comprueba_reglas(d);
            if (F == 0) {
                // The layout follows the dominant moment, which is evaluated again because the
                // force point moves with the plate's sizes.
                const int criterio = direccion_pernos(d, dmin);
                // The layout of the previous pass is released before the new one takes its place;
                // otherwise each further pass would leak an array.
                if (d->coord_pernos != NULL) arr_Destruir(d->coord_pernos);
                d->coord_pernos = placabas_coordenadas_pernos(
                    d->rect_perfil, d->posicion_x_perfil, d->posicion_y_perfil, d->ancho_x, d->ancho_y,
                    d->rig_paralelos_x, d->esp_paralelos_x, d->rig_paralelos_y, d->esp_paralelos_y,
                    d->esp_rigidizador_borde, d->tipo_placa, d->num_pernos, d->indice_acero_pernos, d->indice_diametro,
                    criterio, CIERTO, CIERTO, dmin);
                // With no layout there is nothing to check for resistance, so the pass ends as a
                // broken rule. Without combinations the resistance check is skipped and the design
                // rests on geometry and rules alone.
                if (d->coord_pernos == NULL)
                    F = DIMPLACA_DISPOSICION_PERNOS;
                else if (hay_combinaciones(d))
                    E = complaca_comprueba_resistencia(
                        d->rect_perfil, d->posicion_x_perfil, d->posicion_y_perfil, d->ancho_x, d->ancho_y, d->espesor,
                        d->coord_pernos, d->indice_acero_placa, d->indice_acero_pernos, d->indice_diametro,
                        d->rig_paralelos_x, d->esp_paralelos_x, d->rig_paralelos_y, d->esp_paralelos_y,
                        d->altura_inicial, d->esp_rigidizador_borde, d->tipo_anclaje, d->longitud_anclaje,
                        d->tipo_placa, d->indice_hormigon, d->desplazamiento_x, d->desplazamiento_y, d->traspuesta,
                        d->hormigon, d->acero);
            }
        }
        // A failed check takes precedence over a broken rule, and just one correction is made per
        // pass.
        if (E != 0) {
            resultado = dimplaca_corrige_comprobacion(d, E);
            ASERTO(d->altura_final < d->altura_inicial + 0.00001);
        } else if (F != 0)
            resultado = dimplaca_corrige_dimensionado(d, F);
        pasada++;
        if (d->num_pernos < d->max_pernos) d->reduccion_pernos = FALSO;
    } while (pasada < DIMPLACA_MAXIMO_PASADAS && (E != 0 || F != 0) && resultado == DIMPLACA_NO_HAY_ERROR);

    if (progreso != NULL) prg_anyade_incidencia(progreso, FALSO, FALSO, 0);
    if (propio != NULL) prg_fin(propio);
    if (pasada >= DIMPLACA_MAXIMO_PASADAS) resultado = DIMPLACA_MAXIMO_ITERACIONES;
    // A failed design gives up its bolt layout, but the other sizes stay as the last attempt left
    // them.
    if (resultado != DIMPLACA_NO_HAY_ERROR && d->coord_pernos != NULL) {
        arr_Destruir(d->coord_pernos);
        d->coord_pernos = NULL;
    }
    return resultado;
}

// Packs the arguments into a design, runs dimplaca_dimensiona_diseno and copies the results out.
// The outputs are written on failure as well, so the return code decides whether they can be used.
// The caller takes over *coord_pernos, which is NULL after an error.
int dimplaca_dimensiona(const array_t *rect_perfil, double desplazamiento_x, double desplazamiento_y,
                        int posicion_x_perfil, int posicion_y_perfil, int tipo_placa, uint16_t indice_acero_placa,
                        uint16_t indice_acero_pernos, int tipo_anclaje, const double *espesor_cimentacion,
                        uint16_t indice_hormigon, const array_t *dimensiones_placa, const array_t *longitudes_anclaje,
                        const array_t *altura_rigidizadores, const double *maximo_ancho_espesor_sin_rigidizar,
                        const double *maximo_ancho_espesor_rigidizado, BOOL traspuesta,
                        const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                        double *ancho_x, double *ancho_y, double *espesor, array_t **coord_pernos,
                        uint32_t *indice_diametro_pernos, uint16_t *rig_paralelos_x, double *esp_paralelos_x,
                        uint16_t *rig_paralelos_y, double *esp_paralelos_y, double *alt_inicial_rig,
                        double *alt_final_rig, double *esp_rigidizador_borde, double *alt_rigidizador_borde,
                        double *longitud_anclaje, progreso_t *progreso)
{
    ASERTO(ancho_x != NULL && ancho_y != NULL && espesor != NULL && coord_pernos != NULL &&
           indice_diametro_pernos != NULL && rig_paralelos_x != NULL && esp_paralelos_x != NULL &&
           rig_paralelos_y != NULL && esp_paralelos_y != NULL && alt_inicial_rig != NULL && alt_final_rig != NULL &&
           esp_rigidizador_borde != NULL && alt_rigidizador_borde != NULL && longitud_anclaje != NULL);
    // The empty braces zero the whole design, so sizes that an early return never reached come out
    // as 0 rather than undefined.
    dimplaca_diseno_t d{};
    d.rect_perfil = rect_perfil;
    d.desplazamiento_x = desplazamiento_x;
    d.desplazamiento_y = desplazamiento_y;
    d.posicion_x_perfil = posicion_x_perfil;
    d.posicion_y_perfil = posicion_y_perfil;
    d.tipo_placa = tipo_placa;
    d.indice_acero_placa = indice_acero_placa;
    d.indice_acero_pernos = indice_acero_pernos;
    d.tipo_anclaje = tipo_anclaje;
    d.espesor_cimentacion = espesor_cimentacion;
    d.indice_hormigon = indice_hormigon;
    d.traspuesta = traspuesta;
    d.hormigon = reacciones_comb_hormigon;
    d.acero = reacciones_comb_acerolam;
    d.dimensiones_placa = dimensiones_placa;
    d.longitudes_anclaje = longitudes_anclaje;
    d.altura_rigidizadores = altura_rigidizadores;
    d.maximo_ancho_espesor_sin_rigidizar = maximo_ancho_espesor_sin_rigidizar;
    d.maximo_ancho_espesor_rigidizado = maximo_ancho_espesor_rigidizado;
    const int r = dimplaca_dimensiona_diseno(&d, progreso);
    *ancho_x = d.ancho_x;
    *ancho_y = d.ancho_y;
    *espesor = d.espesor;
    *coord_pernos = d.coord_pernos;
    *indice_diametro_pernos = d.indice_diametro;
    *rig_paralelos_x = d.rig_paralelos_x;
    *esp_paralelos_x = d.esp_paralelos_x;
    *rig_paralelos_y = d.rig_paralelos_y;
    *esp_paralelos_y = d.esp_paralelos_y;
    *alt_inicial_rig = d.altura_inicial;
    *alt_final_rig = d.altura_final;
    *esp_rigidizador_borde = d.esp_rigidizador_borde;
    *alt_rigidizador_borde = d.alt_rigidizador_borde;
    *longitud_anclaje = d.longitud_anclaje;
    return r;
}

// Proposes a plate straight from the column's outline, without forces, rules or lists, so its
// sides need not be listed sizes. It uses four bolts of the first diameter and no stiffeners, and
// the layout returned belongs to the caller.
void dimplaca_placa_minima(const array_t *rect_perfil, int tipo_placa, uint16_t indice_acero_placa,
                           uint16_t indice_acero_pernos, int tipo_anclaje, const double *espesor_cimentacion,
                           int *posicion_x_perfil, int *posicion_y_perfil, double *ancho_x, double *ancho_y,
                           double *espesor, array_t **coord_pernos, uint32_t *indice_diametro,
                           double *longitud_anclaje)
{
    *posicion_x_perfil = *posicion_y_perfil = 0;
    double a = 0., b = 0.;
    placabas_anchos_perfil(rect_perfil, &a, &b);
    const array_t *serie = acerolam_serie_espesores(indice_acero_placa);
    *espesor = serie != NULL && arr_GetNumElementos(serie) > 0 ? arr_GetDouble(serie, 0) : 0.01;
    *indice_diametro = 0;
    const double m = disperno_distancia_minima_borde(indice_acero_pernos, 0, 0.);
    // Each side is the largest of 1.5 times the profile, the profile plus three times this
    // overhang, and the profile plus 0.05. For a profile of 0.20 and an overhang of 0.04 these are
    // 0.30, 0.32 and 0.25, so the side is 0.32.
    const double p = disperno_vuelo_minimo(indice_acero_pernos, 0, m);
    *ancho_x = std::fmax(std::fmax(1.5 * a, a + 3. * p), a + 0.05);
    *ancho_y = std::fmax(std::fmax(1.5 * b, b + 3. * p), b + 0.05);
    *coord_pernos = placabas_coordenadas_pernos(rect_perfil, 0, 0, *ancho_x, *ancho_y, 0, 0., 0, 0., 0., tipo_placa, 4,
                                                indice_acero_pernos, 0, CRITERIO_EQUILIBRADO, CIERTO, FALSO, m);
    ASERTO(*coord_pernos != NULL);
    *longitud_anclaje = 0.3;
    if (espesor_cimentacion != NULL) {
        // The default anchor length of 0.3 is cut to what the foundation leaves above the cover. A
        // depth of 0.30 with a cover of 0.05 gives 0.25, while a deep foundation keeps 0.3.
        const double libre = *espesor_cimentacion - anclaje_recubrimiento_fondo(tipo_anclaje, indice_acero_pernos, 0);
        if (libre <= 0.3) *longitud_anclaje = libre;
        ASERTO(*longitud_anclaje > 0.);
    }
}

// Dumps the input forces to a text file. dimplaca_dimensiona_diseno calls it only when the
// ESF_PLACA environment variable is defined. If the file cannot be opened the dump is skipped and
// the design goes on.
void dimplaca_escribe_esfuerzos(const dimplaca_diseno_t *d)
{
    if (!hay_combinaciones(d)) return;
    FILE *f = lc_fopen("/usr/velk/win32/esfplac.txt", "wt", MODULO_FUENTE, __LINE__);
    if (f == NULL) return;
    std::fprintf(f, "\n Coords perfil: %f, %f", d->desplazamiento_x, d->desplazamiento_y);
    if (d->espesor_cimentacion != NULL) std::fprintf(f, "\n Espesor cimentacion: %f", *d->espesor_cimentacion);
    std::fprintf(f, "\n indice_hormigon: %d", d->indice_hormigon);
    std::fprintf(f, "\n indice acero pernos: %d", d->indice_acero_pernos);
    std::fprintf(f, "\n indice acero placa :%d", d->indice_acero_placa);
    std::fprintf(f, "\n\nEsfuerzos combinados para dimensionar placa:\n");
    std::fprintf(f, "\n Externos (Ext): f[0], f[1], f[2], f[3], f[4], f[5]");
    std::fprintf(f, "\n Internos (int): N, Qx, Qy, Mx, My, T\n");
    // Both pointers can be followed without a check because hay_combinaciones has already ruled
    // out a missing set.
    const EsfComb *conjuntos[2] = {d->hormigon, d->acero};
    const char *titulos[2] = {"\nCombs. Hormigon:", "\nCombs. Acero:"};
    for (int c = 0; c < 2; c++) {
        std::fprintf(f, "%s", titulos[c]);
        for (uint16_t k = 0; k < conjuntos[c]->numero; k++) {
            const double *e = conjuntos[c]->comb[k].esf;
            double N, Qx, Qy, Mx, My, T;
            // The internal forces are taken at the origin, the same point hay_flectores uses, so
            // the Mx and My printed are the ones behind its flags.
            complaca_esfuerzos_en_punto(e, 0., 0., d->traspuesta, &N, &Qx, &Qy, &Mx, &My, &T);
            std::fprintf(f, "\n%d(Ext): %f %f %f %f %f %f", k + 1, e[0], e[1], e[2], e[3], e[4], e[5]);
            std::fprintf(f, "\n%d(Int): %f %f %f %f %f %f", k + 1, N, Qx, Qy, Mx, My, T);
        }
    }
    lc_fclose(f);
}
