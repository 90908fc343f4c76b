// dgcarpca.cpp - the panel of the haunches of a rolled I (dgcarpca.h).
#include "dgcarpca.h"

#include <initializer_list>

#include <cmath>

#include "convers.h"
#include "dgcarpcm.h"
#include "dlginfo.h"
#include "pzmetdef.h"
#include "veassert.h"

// Keeps presence, unit and value for each of the four haunch ends and ties them to the panel's
// items. dgcarpca_muestra loads them from a cartelas_t, dgcarpca_items sets what is visible,
// dgcarpca_evento turns an item's event into a change of one end, and dgcarpca_crea builds a new
// record from the result. Values stay in the unit shown and are turned into percentages only to
// test whether start and end fit together. The state sits in the caller's dgcarpca_valores_t, so
// dgcarpca_muestra has to fill it before the other calls use it.
#define MODULO_FUENTE "dgcarpca (PIEZAMET)"

#define TXT_SUPERIORES 51
#define TXT_INFERIORES 52
#define TXT_LONGITUDES 53
#define VALOR_AUSENTE_PG 10.0   // what an absent end shows

static const uint16_t s_titulos[DGCARPCA_EXTREMOS] = {24, 25, 26, 27};

// Each end owns a block of DGCARPCA_ITEMS_EXTREMO items from id0, and d is the place within it.
// dgcarpca_evento undoes this sum by division and remainder.
static qitem item(qdlog dlg, int16_t id0, int extremo, int d)
{
    return dgcarp_item(dlg, id0, extremo * DGCARPCA_ITEMS_EXTREMO + d);
}

// An absent end shows 10 without a unit while its stored value stays 0; marca_extremo reads that
// text as the proposed value when the end is ticked.
static void muestra_valor(qdlog dlg, int16_t id0, int extremo, const dgcarpca_extremo_t *e)
{
    if (e->porcentaje || !e->presente)
        dgcarp_pon_valor(dlg, item(dlg, id0, extremo, DGCARPCA_VALOR), e->presente ? e->valor : VALOR_AUSENTE_PG,
                         DGCARP_SIN_UNIDAD);
    else
        dgcarp_pon_valor(dlg, item(dlg, id0, extremo, DGCARPCA_VALOR), e->valor, DGCARP_MM);
}

// The end's radio buttons, value and unit as its state asks.
static void items_extremo(qdlog dlg, int16_t id0, int extremo, const dgcarpca_extremo_t *e)
{
    for (int d : {DGCARPCA_LONGITUD, DGCARPCA_PORCENTAJE, DGCARPCA_VALOR})
        dgcarp_visible(dlg, id0, extremo * DGCARPCA_ITEMS_EXTREMO + d, e->presente);
    dgcarp_visible(dlg, id0, extremo * DGCARPCA_ITEMS_EXTREMO + DGCARPCA_UD_MM, e->presente && !e->porcentaje);
    dgcarp_visible(dlg, id0, extremo * DGCARPCA_ITEMS_EXTREMO + DGCARPCA_UD_PG, e->presente && e->porcentaje);
}

static void muestra_extremo(qdlog dlg, int16_t id0, int extremo, uint16_t tipo, double dato, dgcarpca_extremo_t *e)
{
    e->presente = tipo != cartela_SIN_CARTELA;
    // An absent end counts as a percentage here, so ticking it later starts from 10 % and not from
    // 10 mm.
    e->porcentaje = tipo != cartela_LONGITUD;
    e->valor = e->presente ? dato : 0.0;
    dlg_MarcaItem(item(dlg, id0, extremo, DGCARPCA_MARCA), e->presente);
    dlg_MarcaRadio(dlg, item(dlg, id0, extremo, e->porcentaje ? DGCARPCA_PORCENTAJE : DGCARPCA_LONGITUD));
    dlg_SetTextoItem(dlg, item(dlg, id0, extremo, DGCARPCA_UD_MM), conv_texto_unidad(DGCARP_MM));
    dlg_SetTextoItem(dlg, item(dlg, id0, extremo, DGCARPCA_UD_PG), "%");
    muestra_valor(dlg, id0, extremo, e);
}

// Ties the pointer to the section mode: null exactly when the member has no length. It only
// asserts; the callers carry on.
static void requiere_longitud(int tipo_seccion, const double *longitud_pieza)
{
    if (tipo_seccion == DGEDPIEZ_SIN_LONGITUD)
        ASERTO_TEXTO(longitud_pieza == NULL, "longitud_pieza == NULL");
    else
        ASERTO_TEXTO(longitud_pieza != NULL, "longitud_pieza != NULL");
}

void dgcarpca_muestra(qdlog dlg, int16_t id0, int tipo_seccion, const double *longitud_pieza,
                      const cartelas_t *cartelas, dgcarpca_valores_t *v)
{
    ASERTO_TEXTO(cartelas != NULL, "(cartelas) != NULL");
    if (cartelas == NULL) return;
    requiere_longitud(tipo_seccion, longitud_pieza);
    // Slots 0 to 3 hold start upper, start lower, end upper and end lower; dgcarpca_crea hands
    // them on by the same indices.
    muestra_extremo(dlg, id0, DGCARPCA_INI_SUP, cartelas->tipo_ini_sup, cartelas->dato_ini_sup, &v->e[0]);
    muestra_extremo(dlg, id0, DGCARPCA_INI_INF, cartelas->tipo_ini_inf, cartelas->dato_ini_inf, &v->e[1]);
    muestra_extremo(dlg, id0, DGCARPCA_FIN_SUP, cartelas->tipo_fin_sup, cartelas->dato_fin_sup, &v->e[2]);
    muestra_extremo(dlg, id0, DGCARPCA_FIN_INF, cartelas->tipo_fin_inf, cartelas->dato_fin_inf, &v->e[3]);
}

void dgcarpca_items(qdlog dlg, int16_t id0, int tipo_seccion, const dgcarpca_valores_t *v)
{
    // Everything is hidden first, so each mode only has to show its own items. Without a member
    // length these are just the check boxes of the two start ends.
    dlg_MuestraItems(dlg, id0, (int16_t)(id0 + DGCARPCA_NUM_ITEMS - 1), FALSO);
    for (int e = 0; e < DGCARPCA_EXTREMOS; e++) {
        const BOOL inicio = e == DGCARPCA_INI_SUP || e == DGCARPCA_INI_INF;
        if (tipo_seccion == DGEDPIEZ_SIN_LONGITUD) {
            if (inicio) dgcarp_visible(dlg, id0, e * DGCARPCA_ITEMS_EXTREMO + DGCARPCA_MARCA, CIERTO);
            continue;
        }
        dgcarp_visible(dlg, id0, e * DGCARPCA_ITEMS_EXTREMO + DGCARPCA_MARCA, CIERTO);
        items_extremo(dlg, id0, e, &v->e[e]);
    }
}

// The value as a percentage of the member length (a length without one counts 0).
static double porcentaje(const dgcarpca_extremo_t *e, const double *longitud_pieza)
{
    if (!e->presente) return 0.0;
    if (e->porcentaje) return e->valor;
    // 1500 mm on a member of 6000 mm give 25. The test for a positive length also keeps the
    // division from a zero.
    return longitud_pieza != NULL && *longitud_pieza > 0.0 ? e->valor * 100.0 / *longitud_pieza : 0.0;
}

// Returns 1 when the haunches fit, -1 when the upper pair exceeds the member and -2 when the lower
// one does; the upper pair is tested first. edita_valor picks its message by this code.
int dgcarpca_longitudes_compatibles(const dgcarpca_valores_t *v, int tipo_seccion, const double *longitud_pieza)
{
    if (tipo_seccion == DGEDPIEZ_SECCION_CONSTANTE) return 1;
    // Allows for rounding when lengths become percentages, so two haunches that meet exactly are
    // accepted. On 6000 mm, 3000 mm and 50 % add up to 100 and pass; 3600 mm and 50 % give 110 and
    // fail.
    const double tolerancia = 1e-9;
    if (porcentaje(&v->e[DGCARPCA_INI_SUP], longitud_pieza) + porcentaje(&v->e[DGCARPCA_FIN_SUP], longitud_pieza) >
        100.0 + tolerancia)
        return -1;
    if (porcentaje(&v->e[DGCARPCA_INI_INF], longitud_pieza) + porcentaje(&v->e[DGCARPCA_FIN_INF], longitud_pieza) >
        100.0 + tolerancia)
        return -2;
    return 1;
}

// Reads the end's value in its range; CIERTO when a new value was taken.
static BOOL lee_valor(qdlog dlg, int16_t id0, int extremo, dgcarpca_extremo_t *e)
{
    qitem it = item(dlg, id0, extremo, DGCARPCA_VALOR);
    if (e->porcentaje)
        return dgcarp_lee_valor(dlg, it, RG_CA_INF_PG, RG_CA_SUP_PG, &e->valor, DGCARP_SIN_UNIDAD, s_titulos[extremo]);
    return dgcarp_lee_valor(dlg, it, RG_CA_INF, RG_CA_SUP, &e->valor, DGCARP_MM, s_titulos[extremo]);
}

static BOOL marca_extremo(qdlog dlg, int16_t id0, int extremo, int tipo_seccion, const double *longitud_pieza,
                          dgcarpca_valores_t *v)
{
    dgcarpca_extremo_t *e = &v->e[extremo];
    qitem marca = item(dlg, id0, extremo, DGCARPCA_MARCA);
    const BOOL marcada = dlg_ItemMarcado(marca);
    // No value is read in this mode. A ticked end may keep 0, which dgcarpca_crea later replaces
    // through dgcarpca_normaliza_dato.
    if (tipo_seccion == DGEDPIEZ_SIN_LONGITUD) {   // only the presence is recorded
        e->presente = marcada;
        if (!marcada) e->valor = 0.0;
        return CIERTO;
    }
    if (!marcada) {
        e->presente = FALSO;
        e->valor = 0.0;
        muestra_valor(dlg, id0, extremo, e);
        items_extremo(dlg, id0, extremo, e);
        return CIERTO;
    }
    // Kept whole, because the attempt below changes the end in place: e points into v, and the
    // length test has to see the new value there.
    const dgcarpca_extremo_t antes = *e;
    e->presente = CIERTO;
    // Cleared so that a value other than 0 after a failure shows that the reading went through and
    // the length test refused it. Only then is the message on lengths due.
    e->valor = 0.0;
    if (!lee_valor(dlg, id0, extremo, e) || dgcarpca_longitudes_compatibles(v, tipo_seccion, longitud_pieza) < 0) {
        const BOOL leido = e->valor != 0.0;
        *e = antes;
        dlg_MarcaItem(marca, FALSO);
        muestra_valor(dlg, id0, extremo, e);
        if (leido) di_DlogInfoEntorno(dgcarp_texto(TXT_LONGITUDES));
        return FALSO;
    }
    items_extremo(dlg, id0, extremo, e);
    dgcarp_foco(dlg, item(dlg, id0, extremo, DGCARPCA_VALOR));
    return CIERTO;
}

static BOOL cambia_unidad(qdlog dlg, int16_t id0, int extremo, BOOL a_porcentaje, const double *longitud_pieza,
                          dgcarpca_extremo_t *e)
{
    // Pressing the unit already in use must not convert the value a second time.
    if (e->porcentaje == a_porcentaje) return CIERTO;
    ASERTO_PUNTERO(longitud_pieza);
    if (longitud_pieza == NULL || *longitud_pieza <= 0.0) return FALSO;
    const double L = *longitud_pieza;
    // On 6000 mm, 1500 mm become 25 %, and 25 % become 1500 mm again. The value is converted
    // before the flag changes, and both before the redraw, which picks the unit by the flag.
    e->valor = a_porcentaje ? e->valor * 100.0 / L : e->valor * L / 100.0;
    e->porcentaje = a_porcentaje;
    muestra_valor(dlg, id0, extremo, e);
    items_extremo(dlg, id0, extremo, e);
    return CIERTO;
}

static BOOL edita_valor(qdlog dlg, int16_t id0, int extremo, int tipo_seccion, const double *longitud_pieza,
                        dgcarpca_valores_t *v)
{
    dgcarpca_extremo_t *e = &v->e[extremo];
    const double antes = e->valor;
    // No new value was taken, so there is nothing to test against the opposite end.
    if (!lee_valor(dlg, id0, extremo, e)) return CIERTO;
    const int r = dgcarpca_longitudes_compatibles(v, tipo_seccion, longitud_pieza);
    if (r >= 0) return CIERTO;
    // The value is put back before the redraw, so that record and screen agree again; FALSO then
    // tells the caller that the edit was refused.
    e->valor = antes;
    muestra_valor(dlg, id0, extremo, e);
    di_DlogInfoEntorno(dgcarp_texto(r == -1 ? TXT_SUPERIORES : TXT_INFERIORES));
    dgcarp_foco(dlg, item(dlg, id0, extremo, DGCARPCA_VALOR));
    return FALSO;
}

BOOL dgcarpca_evento(qdlog dlg, int16_t id0, int evento, int tipo_seccion, const double *longitud_pieza,
                     dgcarpca_valores_t *v)
{
    requiere_longitud(tipo_seccion, longitud_pieza);
    const int extremo = evento / DGCARPCA_ITEMS_EXTREMO;
    // The negative case needs its own test: integer division rounds towards zero, so -1 would give
    // end 0.
    if (evento < 0 || extremo >= DGCARPCA_EXTREMOS) {
        ERROR_INTERNO();
        return FALSO;
    }
    switch (evento % DGCARPCA_ITEMS_EXTREMO) {
    case DGCARPCA_MARCA: return marca_extremo(dlg, id0, extremo, tipo_seccion, longitud_pieza, v);
    case DGCARPCA_LONGITUD: return cambia_unidad(dlg, id0, extremo, FALSO, longitud_pieza, &v->e[extremo]);
    case DGCARPCA_PORCENTAJE: return cambia_unidad(dlg, id0, extremo, CIERTO, longitud_pieza, &v->e[extremo]);
    case DGCARPCA_VALOR: return edita_valor(dlg, id0, extremo, tipo_seccion, longitud_pieza, v);
    default: return CIERTO;   // the unit labels
    }
}

// The way back from presente and porcentaje to the stored type. The unit flag of an absent end is
// ignored, as muestra_extremo sets it there too.
uint16_t dgcarpca_tipo_extremo(const dgcarpca_extremo_t *e)
{
    if (!e->presente) return cartela_SIN_CARTELA;
    return e->porcentaje ? cartela_PORCENTAJE : cartela_LONGITUD;
}

// Gives a present end without a value its default: below 0.001 a length becomes 1 and a percentage
// 10. dgcarpca_crea applies it only without a member length, when the panel asks for no values.
double dgcarpca_normaliza_dato(uint16_t tipo, double valor)
{
    switch (tipo) {
    case cartela_SIN_CARTELA: ASERTO(std::fabs(valor) < 0.001); return 0.0;
    case cartela_LONGITUD:
        if (valor < 0.001) valor = 1.0;
        ASERTO(valor >= RG_CA_INF && valor <= RG_CA_SUP);
        return valor;
    case cartela_PORCENTAJE:
        if (valor < 0.001) valor = 10.0;
        ASERTO(valor >= RG_CA_INF_PG && valor <= RG_CA_SUP_PG);
        return valor;
    default: ERROR_INTERNO(); return valor;
    }
}

// Returns NULL when the types take no haunches, when a value is out of range or when start and end
// overlap; the last two also leave a reason through dgcarp_motivo_pon.
cartelas_t *dgcarpca_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, int tipo_seccion, const double *longitud_pieza,
                          const dgcarpca_valores_t *v)
{
    BOOL con = FALSO;
    pzmetdef_atributos_compatibles(tipo_perfil, tipo_pieza, &con, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    if (!con) return NULL;
    uint16_t tipo[DGCARPCA_EXTREMOS];
    double dato[DGCARPCA_EXTREMOS];
    for (int i = 0; i < DGCARPCA_EXTREMOS; i++) {
        tipo[i] = dgcarpca_tipo_extremo(&v->e[i]);
        dato[i] = tipo[i] == cartela_SIN_CARTELA ? 0.0 : v->e[i].valor;
        // Has to precede the range check, which an end that was only ticked would otherwise meet
        // with its 0.
        if (tipo_seccion == DGEDPIEZ_SIN_LONGITUD) dato[i] = dgcarpca_normaliza_dato(tipo[i], dato[i]);
        // The exact comparison with 0.0 holds because an absent end was given that very constant
        // above.
        const BOOL bien = tipo[i] == cartela_SIN_CARTELA   ? dato[i] == 0.0
                          : tipo[i] == cartela_LONGITUD ? dato[i] >= RG_CA_INF && dato[i] <= RG_CA_SUP
                                                        : dato[i] >= RG_CA_INF_PG && dato[i] <= RG_CA_SUP_PG;
        if (!bien) {
            dgcarp_motivo_pon("cartela_verifica_dato(tipo, dato, longitud_pieza)");
            return NULL;
        }
    }
    // Without a member length there is nothing to measure the haunches against, so the overlap
    // test is left out.
    if (tipo_seccion != DGEDPIEZ_SIN_LONGITUD && dgcarpca_longitudes_compatibles(v, tipo_seccion, longitud_pieza) < 0) {
        dgcarp_motivo_pon("longitud1 + longitud2 < *longitud_pieza + .001");
        return NULL;
    }
    return cartela_crea(tipo[0], dato[0], tipo[1], dato[1], tipo[2], dato[2], tipo[3], dato[3], longitud_pieza);
}
