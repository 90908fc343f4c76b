// plumytam.cpp - pens and text sizes by named grade.
#define MODULO_FUENTE "plumytam (SALIDAS)"

#include "plumytam.h"

#include "veassert.h"
#include "velkstr.h"
#include "velktxt.h"

// Turns grades 0 to 4 into pens, text heights and keywords through parallel tables, and keywords
// back into grades. The position in a table is the grade, so the four must keep the same order and
// length. Thickness and size share one writer and one reader, which differ only in the word table
// passed in. A caller's grade goes through the range check before it indexes a table.
static const char *const s_grosores[5] = {"muy_fina", "fina", "normal", "gruesa", "muy_gruesa"};
static const char *const s_tamanyos[5] = {"muy_pequenyo", "pequenyo", "normal", "grande", "muy_grande"};
static const BYTE s_plumas[5] = {1, 1, 2, 3, 4};
static const double s_alturas[5] = {0.0015, 0.002, 0.003, 0.004, 0.005};

static BOOL grado_valido(int16_t g)
{
    if (g >= 0 && g <= 4) return CIERTO;
    ERROR_INTERNO();
    return FALSO;
}

double plumytam_factor_escala(int32_t divEscala)
{
    ASERTO(divEscala > 0);
    // The limits are tested in ascending order, so each test needs only its upper bound: a
    // denominator of 60 skips the first two and gets 0.85.
    if (divEscala <= 1) return 75.;
    if (divEscala <= 50) return 1.;
    if (divEscala <= 75) return 0.85;
    if (divEscala <= 100) return 0.75;
    return 0.5;
}

BYTE plumytam_pluma_grosor(int32_t no_usado, int16_t grosor)
{
    (void)no_usado;
    return grado_valido(grosor) ? s_plumas[grosor] : s_plumas[2];
}

BYTE plumytam_altura_texto(int32_t divEscala, int16_t tamanyo, double *alto)
{
    ASERTO_PUNTERO(alto);
    if (!grado_valido(tamanyo)) tamanyo = 2;
    // Grade 3 at 1:60 gives 0.85 * 0.004 = 0.0034. With a null alto the pen is still returned.
    if (alto != NULL) *alto = plumytam_factor_escala(divEscala) * s_alturas[tamanyo];
    return s_plumas[tamanyo];
}

static void graba(const char *const *palabras, int16_t g, FILE *fichero)
{
    if (!grado_valido(g)) return;
    txt_graba_linea(palabras[g], fichero);
}

static int16_t lee(const char *const *palabras, FILE *fichero)
{
    char linea[20];
    txt_lee_linea_buffer(fichero, linea, sizeof linea);
    // A blank left at the end of the line would keep it from matching its keyword.
    cad_quita_blancos_finales(linea);
    for (int16_t g = 0; g < 5; g++)
        if (cad_cadenas_iguales_may_o_min(linea, palabras[g])) return g;
    ERROR_INTERNO();
    return 2;
}

void plumytam_graba_grosor(int16_t grosor, FILE *fichero) { graba(s_grosores, grosor, fichero); }
int16_t plumytam_lee_grosor(FILE *fichero) { return lee(s_grosores, fichero); }
void plumytam_graba_tamanyo(int16_t tamanyo, FILE *fichero) { graba(s_tamanyos, tamanyo, fichero); }
int16_t plumytam_lee_tamanyo(FILE *fichero) { return lee(s_tamanyos, fichero); }

void plumytam_grosor_fichero(int16_t *grosor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(grosor);
    if (grosor == NULL) return;
    if (grabar) plumytam_graba_grosor(*grosor, fichero);
    else *grosor = plumytam_lee_grosor(fichero);
}

void plumytam_tamanyo_fichero(int16_t *tamanyo, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(tamanyo);
    if (tamanyo == NULL) return;
    if (grabar) plumytam_graba_tamanyo(*tamanyo, fichero);
    else *tamanyo = plumytam_lee_tamanyo(fichero);
}
