// angpilar.cpp - the angle of columns and shear walls (angpilar.h).
#define MODULO_FUENTE "angpilar (ENTPIL2)"
#include "angpilar.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogos.h"
#include "dlginfo.h"
#include "escalas.h"
#include "opcentor.h"
#include "opesfpil.h"
#include "lsdibujo.h"
#include "obra.h"
#include "oppilar.h"
#include "pilcimen.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"

namespace {

const double TOLERANCIA = 0.001;   // radians
const double GRADOS = M_PI / 180.0;

// A job without shear walls may have no pantallas block. Counting it as 0 keeps the loops below
// from dereferencing it.
uint16_t num_pantallas(const obra_t *obra) { return obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0; }

// The index is not checked here: it must be below numPilares for a column or below num_pantallas
// for a wall.
double angulo_de(const obra_t *obra, uint16_t i, bool es_pilar)
{
    return es_pilar ? obra->pilar[i].giro : obra->pantallas->geoUsada[i].pantUsada.giro;
}

int estado_por_angulo(double giro, double angulo)
{
    // The match is tested before the zero case, so with angulo 0 an unturned element gets 1 and
    // not 3.
    if (std::fabs(giro - angulo) < TOLERANCIA) return 1;
    return giro == 0.0 ? 3 : 2;
}

// The field's check: a number within the limits, with two decimals; else
// the value the field had.
double s_limite = 90.0;
// Holds the last accepted text. It is both what a rejected entry falls back to and the way the
// typed angle leaves the box, since angpilar_dialogo reads it after the answer.
char s_valor[16] = "0.00";

int16_t valida_angulo(qdlog d, qitem it, qevt)
{
    const char *t = dlg_GetTextoItem(it);
    char *fin = NULL;
    const double v = t != NULL ? strtod(t, &fin) : 0.0;
    // Comparing fin with t rejects an empty field, and the test for the terminator rejects
    // trailing text such as "45x".
    const bool bien = t != NULL && fin != t && *fin == '\0' && std::isfinite(v) && v >= -s_limite && v <= s_limite;
    if (bien) snprintf(s_valor, sizeof s_valor, "%.2f", v);
    // Written back in both cases: "45" becomes "45.00", while "95" under a limit of 90 gives way
    // to the earlier text.
    dlg_SetTextoItem(d, it, s_valor);
    return 0;
}

}  // namespace

void angpilar_marca_por_angulo(obra_t *obra, double angulo, BOOL *hay_pilares, BOOL *hay_pantallas)
{
    ASERTO_PUNTERO(obra);
    const bool ninguno = angulo == ANGPILAR_NINGUNO;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const int e = ninguno ? 0 : estado_por_angulo(obra->pilar[i].giro, angulo);
        // The flags are only ever raised, never cleared, so the caller sets them to FALSO first.
        if (e == 1 && hay_pilares != NULL) *hay_pilares = CIERTO;
        oppilar_pon_marca_pilar(i, e);
    }
    for (uint16_t i = 0; i < num_pantallas(obra); i++) {
        const int e = ninguno ? 0 : estado_por_angulo(angulo_de(obra, i, false), angulo);
        if (e == 1 && hay_pantallas != NULL) *hay_pantallas = CIERTO;
        oppilar_pon_marca_pantalla(i, e);
    }
    // Called once, after both loops have set their marks.
    ls_dibuja_zona();
}

int angpilar_dialogo(obra_t *obra, int indice, double *angulo, BOOL es_pilar)
{
    ASERTO_PUNTERO(obra);
    // Set before the box opens, because valida_angulo reads the limit while the user edits.
    s_limite = num_pantallas(obra) > 0 ? 180.0 : 90.0;
    if (indice < 0) {
        angpilar_marca_por_angulo(obra, ANGPILAR_NINGUNO, NULL, NULL);
        snprintf(s_valor, sizeof s_valor, "0.00");
    } else {
        const double g = angulo_de(obra, (uint16_t)indice, es_pilar != FALSO);
        angpilar_marca_por_angulo(obra, g, NULL, NULL);
        snprintf(s_valor, sizeof s_valor, "%.2f", g / GRADOS);
    }
    const char *botones[3] = {"#1043#", "#1044#", di_TextoCancelar(res_GetIdiomaDefecto())};
    char valor[16];
    // The box starts from a copy, so its initial text does not change when valida_angulo rewrites
    // s_valor.
    memcpy(valor, s_valor, sizeof valor);
    const char *campo[1] = {valor};
    const int16_t r = di_DlogGeneral("", 2, "#1045#: ", 3, botones, 1, _EditText, campo,
                                     reinterpret_cast<void *>(valida_angulo), FALSO);
    *angulo = r == 0 || r == 1 ? atof(s_valor) * GRADOS : ANGPILAR_NINGUNO;
    BOOL pil = FALSO, pant = FALSO;
    angpilar_marca_por_angulo(obra, *angulo, &pil, &pant);
    if (r == 1) pilcimen_avisa_no_encontrados(obra->numPilares, num_pantallas(obra), pil, pant);
    return r;
}

BOOL angpilar_asigna(obra_t *obra, uint16_t indice, BOOL es_pilar, double angulo)
{
    ASERTO_PUNTERO(obra);
    if (es_pilar) {
        // The small slack lets exactly 90 degrees through after its conversion to radians. Walls
        // skip this test and may take up to 180.
        if (num_pantallas(obra) > 0 && std::fabs(angulo) > 90.0 * GRADOS + 1e-12) {
            di_DlogError("#1508#.", 0);
            return FALSO;
        }
        obra->pilar[indice].giro = angulo;
        oppilar_pon_marca_pilar(indice, 1);
    } else {
        obra->pantallas->geoUsada[indice].pantUsada.giro = angulo;
        oppilar_pon_marca_pantalla(indice, 1);
    }
    ls_dibuja_zona();
    return CIERTO;
}

namespace {
int s_indice = -1;           // the element picked last, -1 none
BOOL s_es_pilar = CIERTO;
// Rewritten by each run of the box, including with ANGPILAR_NINGUNO on cancel. angpilar_termina
// leaves it alone.
double s_angulo = ANGPILAR_NINGUNO;
int s_modo = 0;              // 0 assign, 1 query
}  // namespace

BOOL angpilar_pregunta(obra_t *obra)
{
    const int r = angpilar_dialogo(obra, s_indice, &s_angulo, s_es_pilar);
    if (r != 0 && r != 1) {
        s_indice = -1;
        return FALSO;
    }
    // The button number serves directly as the mode, so the order of the buttons in
    // angpilar_dialogo must match s_modo.
    s_modo = r;
    return CIERTO;
}

int angpilar_elegido(obra_t *obra, uint16_t indice, BOOL es_pilar)
{
    s_indice = indice;
    s_es_pilar = es_pilar;
    if (s_modo == 1) {
        const int r = angpilar_dialogo(obra, s_indice, &s_angulo, s_es_pilar);
        // Answering with the assign button here changes the mode, so the next pick gives its
        // element this angle. A cancel keeps query mode.
        if (r == 0 || r == 1) s_modo = r;
        return 2;
    }
    if (s_angulo == ANGPILAR_NINGUNO) return 0;
    return angpilar_asigna(obra, indice, es_pilar, s_angulo) ? 2 : 0;
}

void angpilar_termina(obra_t *obra)
{
    angpilar_marca_por_angulo(obra, ANGPILAR_NINGUNO, NULL, NULL);
    s_indice = -1;
}

int angpilar_opcion(char tecla, obra_t *obra)
{
    static const pilcimen_herramienta_t h = {angpilar_pregunta, angpilar_elegido, angpilar_termina, NULL, NULL, FALSO};
    return pilcimen_opcion_herramienta(tecla, obra, &h);
}

// ---------------------------------------------------------------- the pick

namespace {

const double PIXELS_ELECCION = 12.0;

// The click of the event being read (one receiver serves every pick of
// the column option: its callbacks are those it was made with).
struct lectura_t {
    bool clic = false, fin = false;
    punto_t punto{};
};
// Points to a local of angpilar_lee_pulsacion while an event is read and is restored afterwards.
// The callbacks do nothing when it is NULL.
lectura_t *s_lectura = NULL;

void en_clic(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    if (s_lectura == NULL || p == NULL) return;
    s_lectura->clic = true;
    s_lectura->punto = *p;
}

int16_t en_fin(rcpOpc *, vplan_salida_t *, void *, void *)
{
    if (s_lectura != NULL) s_lectura->fin = true;
    return 0;
}

}  // namespace

BOOL angpilar_elemento_en(obra_t *obra, const punto_t *p, BOOL solo_pilares, BOOL solo_pantallas, BOOL *es_pilar,
                          uint16_t *indice, uint16_t *lado, punto_t *desplazamiento)
{
    ASERTO_TEXTO(!(solo_pilares && solo_pantallas), "!(solo_pilares && solo_pantallas)");
    BOOL pil = FALSO;
    uint16_t i = USHRT_MAX, seg = 0;
    double d = 0.0, xp = 0.0, yp = 0.0;
    if (!opesfpil_elemento_cercano(obra, -1, p->x, p->y, solo_pilares, solo_pantallas, &pil, &i, &seg, &d, &xp, &yp))
        return FALSO;
    // The limit is in pixels, so the distance in metres is converted at each pick. On FALSO the
    // outputs are left as they were.
    if (d > esc_PixelsAMetros(PIXELS_ELECCION)) return FALSO;
    *es_pilar = pil;
    *indice = i;
    if (lado != NULL) *lado = seg;
    if (desplazamiento != NULL) {
        desplazamiento->x = p->x - xp;
        desplazamiento->y = p->y - yp;
    }
    return CIERTO;
}

int angpilar_lee_pulsacion(char tecla, obra_t *obra, punto_t *punto)
{
    lectura_t l;
    // The earlier reading is put back at the end, so a reading started inside another does not cut
    // off the outer one.
    lectura_t *antes = s_lectura;
    s_lectura = &l;
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, tecla == (char)255 ? -1 : 5, obra, NULL, NULL,
                                          en_clic, en_fin, NULL, NULL, NULL, NULL);
    s_lectura = antes;
    // Order matters: leaving the option wins over the end button, and the end button wins over a
    // click noted in the same event.
    if (r == -1) return -1;
    if (l.fin) return 1;
    if (r != 2 || !l.clic) return 0;
    *punto = l.punto;
    return 2;
}

int angpilar_elige(char tecla, obra_t *obra, BOOL solo_pilares, BOOL solo_pantallas, BOOL *es_pilar, uint16_t *indice,
                   uint16_t *lado, punto_t *desplazamiento)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return -1;
    punto_t p{};
    const int r = angpilar_lee_pulsacion(tecla, obra, &p);
    if (r != 2) return r;
    sonido_pitido(0);   // every click with a point beeps, whether or not it finds an element
    return angpilar_elemento_en(obra, &p, solo_pilares, solo_pantallas, es_pilar, indice, lado, desplazamiento) ? 2 : 0;
}
