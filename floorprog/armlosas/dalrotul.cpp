// dalrotul.cpp - labels of the slab reinforcement drawing (dalrotul.h).
#define MODULO_FUENTE "dalrotul (UNIDIR)"
#include "dalrotul.h"
#include "rotulos.h"

#include "datmater.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "obra.h"
#include "obramat.h"
#include "veassert.h"
#include "vobjdib.h"
#include "vplan_primitivas.h"

// Works out the text side of the reinforcement drawing: reading direction, diameter names, spacing
// figures, legibility and the final placing of a label. Directions travel as an angle together
// with its sine and cosine, and the three must be turned together. Labels are placed in floor
// metres and scaled only when they are handed to the plan.
#define DOS_PI (2.0 * M_PI)
#define ANGULO_A_LO_LARGO 0.2617993877991494   // 15 degrees

// Brings an angle into 0 to 2 pi, the end excluded, by whole turns: -90 degrees becomes 270.
static double normaliza(double a)
{
    while (a < 0) a += DOS_PI;
    while (a >= DOS_PI) a -= DOS_PI;
    return a;
}

double dap_angulo_texto(char HoV, double angulo, double *seno, double *coseno, int *lado)
{
    double s = *seno, c = *coseno;
    int l = 1;
    if (HoV == 'V') {
        const double viejo = s;
        // Turns the direction back by 90 degrees, as cos(a - 90) = sin a and sin(a - 90) = -cos a.
        // The old sine is kept because s is overwritten first.
        s = -c;
        c = viejo;
        angulo = normaliza(angulo - M_PI / 2);
        l = -1;
    }
    // Only H can arrive negative here, since V has just been normalized. Half a turn changes the
    // sign of both sine and cosine.
    if (angulo < 0) angulo += M_PI, s = -s, c = -c;
    double c2 = c, s2 = s;
    // A 0 means the direction was reversed to read properly, so the angle gets half a turn and the
    // label's side changes sign with it.
    if (vplan_orientacion_correcta_para_texto(c, s, &c2, &s2) == 0) {
        l = -l;
        angulo = normaliza(angulo + M_PI);
    }
    *seno = s2, *coseno = c2;
    if (lado) *lado = l;
    return angulo;
}

const char *dap_nombre_diametro(const obra_t *obra, int indDiam, char IoS, int tipoMalla, int acero)
{
    if (tipoMalla == 6) {
        // predefined bars: the bar series of their own steel
        ASERTO_TEXTO(acero >= 0, "indAcero != USHRT_MAX");
        if (acero < 0 || acero >= DatMater.numAceros || DatMater.acero == NULL || indDiam < 0) return "";
        ASERTO_TEXTO(DatMater.acero[acero].serie < DatMater.numSeries,
                     "DatMater.acero[indAcero].serie < DatMater.numSeries");
        if (DatMater.acero[acero].serie >= DatMater.numSeries) return "";
        const serie_diametros_t *serie = dmater_serie_diametros_acero((uint16_t)acero);
        return serie != NULL ? obra_nombre_diametro(serie, (uint16_t)indDiam) : "";
    }
    if (obra == NULL || indDiam < 0) return "";
    const serie_diametros_t *lista = NULL;
    const BOOL cim = tipoMalla == 1;
    if (tipoMalla == 0 || tipoMalla == 1 || tipoMalla == 2)
        lista = IoS == 'S' ? obra_diametros_sup_losas(obra, cim) : obra_diametros_inf_losas(obra, cim);
    else if (tipoMalla == DAP_PUNZONAMIENTO || tipoMalla == DAP_PUNZONAMIENTO_TERRENO)
        lista = obra_diametros_punzonamiento(obra, tipoMalla == DAP_PUNZONAMIENTO_TERRENO);
    else
        aviso_interno("tipoMalla %d sin lista de diametros", FALSO, tipoMalla);
    return lista != NULL ? obra_nombre_diametro(lista, (uint16_t)indDiam) : "";
}

void dap_inicia_rotulos(char HoV, double angulo, double seno, double coseno)
{
    int lado = 1;
    // seno and coseno are this function's own copies, so the caller's direction is not changed.
    dap_angulo_texto(HoV, angulo, &seno, &coseno, &lado);
    ro_inicia(coseno, seno, 7);
}

void dap_texto_separacion(int mm, char *texto, size_t tam)
{
    // Millimetres are written as cm, with a decimal only when needed: 150 gives 15 and 125 gives
    // 12.5.
    if (mm % 10 == 0) snprintf(texto, tam, "%d", mm / 10);
    else snprintf(texto, tam, "%.1f", mm / 10.0);
}

int dap_quita_corchetes(const char *origen, char *destino, size_t tam)
{
    int pos = -1;
    size_t j = 0;
    for (size_t i = 0; origen[i] != 0 && j + 1 < tam; i++) {
        // Records where the bracket stood in the cleaned text: "a[bc]d" becomes "abcd" and gives
        // 3. The last closing bracket wins, and -1 means there was none.
        if (origen[i] == ']') pos = (int)j;
        if (origen[i] == '[' || origen[i] == ']') continue;
        destino[j++] = origen[i];
    }
    if (tam > 0) destino[j] = 0;
    return pos;
}

int dap_modo_texto(void)
{
    const char *v = getenv("TXT_ARML");
    // Unset or empty means mode 3, which dap_texto_legible accepts at any letter size; a value
    // that is not a number gives 0.
    return v != NULL && v[0] != 0 ? atoi(v) : 3;
}

BOOL dap_texto_legible(int n, double altura, BOOL en_dibujo)
{
    (void)n;   // the letter size alone decides; the length is the caller's box
    if (dap_modo_texto() >= 2) return CIERTO;
    return en_dibujo || ro_tam_letra() <= altura ? CIERTO : FALSO;
}

int dap_texto_armado(vplan_salida_t *salida, const char *texto, BOOL abajo, double x, double y, BOOL a_lo_largo,
                     double angulo_texto, double seno, double coseno, double altura, int divEscala)
{
    if (salida == NULL || texto == NULL || texto[0] == 0) return 0;
    if (divEscala < 1) divEscala = 1;
    char limpio[256];
    dap_quita_corchetes(texto, limpio, sizeof limpio);
    const double a = normaliza(angulo_texto);
    // Within 15 degrees of horizontal the label is centred along the bar, whatever the caller
    // asked for.
    if (a <= ANGULO_A_LO_LARGO || a >= DOS_PI - ANGULO_A_LO_LARGO) a_lo_largo = CIERTO;
    BYTE just;
    if (!a_lo_largo) {
        just = abajo ? 15 : 13;
        x += abajo ? -0.03 : 0.03;
    } else {
        // centred: the reference half the text's length back along the direction
        const double l = strlen(limpio) * altura * 0.8;
        x -= coseno * l / 2, y -= seno * l / 2;
        const double d = abajo ? -altura / 2 : altura / 2;
        // Moves half a letter height along (-seno, coseno), the normal to the text, to one side or
        // the other according to abajo.
        x += -seno * d, y += coseno * d;
        just = 15;
    }
    // Position and letter size are divided by the same scale, after the offsets above were added
    // in metres.
    vplan_texto(salida, limpio, x / divEscala, y / divEscala, just, altura / divEscala, 0.8 * altura / divEscala,
                coseno, seno, 0);
    return 1;
}
