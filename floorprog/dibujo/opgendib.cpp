// opgendib.cpp - the text heights of the floor drawings (see opgendib.h).
#define MODULO_FUENTE "opgendib (UNIDIR)"
#include "opgendib.h"

#include <cmath>
#include <cstdlib>

#include "escalas.h"
#include "opsalveo.h"
#include "veassert.h"
#include "vplan.h"

// Works out the text heights that the floor drawings share as global variables. opgen_altura_texto
// turns a size, a scale divisor and the screen's pixel into one height; opgen_alturas_pantalla
// calls it for the five sizes, spreads the results over the variables and then lets TXT_ARML
// override two of them. The values given here hold until something assigns others.
float m_altRefPilares = 0.2f, m_altRefBrochales = 0.2f, m_altArmaduraBase = 0.1f, m_altDimVigas = 0.15f,
      m_altMomentos = 0.1f, m_altMomentosRed = 0.065f, m_altBarras = 0.1f, m_altVigasInclinadas = 0.1f,
      m_altNumLosas = 0.2f, m_altArmadura = 0.1f, m_altPatillas = 0.1f, m_altLongViguetas = 0.1f,
      m_altDesnivel = 0.125f, m_altCanto = 0.1f, m_altPosicionArmadura = 0.1f, m_altDistribucion = 0.1f,
      m_altPunzonamiento = 0.1f, m_altExtremosBarras = 0.1f, m_altRefPorticos = 0.2f;
double m_altSecciones = 0.1;

static const double s_base[5] = {0.0015, 0.002, 0.003, 0.004, 0.005};
static const double s_minimo[5] = {7, 9, 11, 13, 14};
static const BYTE s_pluma[5] = {1, 1, 2, 3, 4};

static int s_txtArml = -1;   // TXT_ARML, read once

double opgen_factor_escala(double divEscala)
{
    ASERTO(divEscala > 0);
    if (divEscala <= 1) return 75.0;
    if (divEscala <= 50) return 1.0;
    if (divEscala <= 75) return 0.85;
    if (divEscala <= 100) return 0.75;
    return 0.5;
}

BYTE opgen_altura_texto(struct vplan_salida_t *salida, double divEscala, int16_t tamano, double *alto)
{
    ASERTO_TEXTO(salida == NULL || vplan_salida(salida) == SALIDA_PANTALLA, "vplan_salida(salida) == SALIDA_PANTALLA");
    ASERTO(divEscala > 0);
    ASERTO(alto);
    // Written as a negation so that a NaN divisor also becomes 1; a plain divEscala < 1.0 would
    // let it through.
    if (!(divEscala >= 1.0)) divEscala = 1.0;
    if (tamano < 0 || tamano > 4) {
        ERROR_INTERNO();
        tamano = 2;
    }
    // Without a screen p is 0, so the paper height wins in the maximum below.
    const double p = salida != NULL ? esc_PixelsAMetros(1.0) / divEscala : 0.0;
    const double h = std::fmax(opgen_factor_escala(divEscala) * s_base[tamano], p * s_minimo[tamano]);
    if (alto != NULL) *alto = h;
    return s_pluma[tamano];
}

static int txt_arml(void)
{
    if (s_txtArml < 0) {
        const char *v = getenv("TXT_ARML");
        s_txtArml = v != NULL ? atoi(v) : 3;
        // Negative means not read yet in s_txtArml, so a negative setting is stored as 0 or it
        // would be read again on each call.
        if (s_txtArml < 0) s_txtArml = 0;
    }
    return s_txtArml;
}

void opgen_alturas_pantalla(void)
{
    vplan_salida_t *s = vplan_salida_actual();
    // Another kind of output counts as no screen, which drops the pixel minimum and keeps the
    // check in opgen_altura_texto from firing.
    if (s != NULL && vplan_salida(s) != SALIDA_PANTALLA) s = NULL;
    double h[5];   // by size, metres on the model
    for (int16_t t = 0; t <= 4; t++) {
        opgen_altura_texto(s, 100.0, t, &h[t]);
        // Undoes the divisor of 100: size 2 has a base of 0.75 * 0.003 * 100 = 0.225 m, and its
        // minimum becomes 11 whole pixels in model metres.
        h[t] *= 100.0;
    }
    m_altRefPilares = m_altRefBrochales = m_altArmaduraBase = static_cast<float>(h[3]);
    m_altDimVigas = m_altMomentos = m_altBarras = m_altVigasInclinadas = m_altNumLosas = m_altArmadura =
        m_altPatillas = static_cast<float>(h[2]);
    m_altMomentosRed = 0.65f * m_altMomentos;
    m_altLongViguetas = m_altDesnivel = m_altCanto = m_altPosicionArmadura = m_altDistribucion =
        m_altPunzonamiento = static_cast<float>(h[1]);
    m_altSecciones = h[1];
    m_altExtremosBarras = static_cast<float>(h[0]);
    const int arml = txt_arml();
    if (arml > 1) {
        // Must follow the general assignments to win over them: at the default 3, t is 2 and
        // m_altArmaduraBase goes from h[3] to h[2].
        const int t = arml >= 5 ? 4 : arml - 1;
        m_altArmaduraBase = m_altArmadura = static_cast<float>(h[t]);
    }
    if (confgce_existe()) opsalveo_tamanyos_pantalla(h[4], h[3], h[2], h[1], h[0], confgce_vistas_alveoplacas());
}

double opgen_altura_texto_losas(void) { return m_altNumLosas; }

void opgen_reinicia(void)
{
    s_txtArml = -1;
    m_altRefPorticos = 0.2f;
}
