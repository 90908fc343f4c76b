// lccompali.cpp - the checks of a mesh's alignments.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lccompali.h"

#include "lcnudos.h"
#include "lcrechazo.h"
#include "veassert.h"

void lc_error_alineacion(char letra, uint16_t numero, uint16_t elemento, int16_t, const char *regla)
{
    const lc_alineacion_t *a = letra == 'H' ? &s_pAlinHorz[0][numero] : &s_pAlinVert[0][numero];
    double x = 0, y = 0;
    if (elemento < a->numElems) lc_punto_elem_alin_de(letra, a, numero, elemento, &x, &y);
    lc_malla_a_global_actual(&x, &y);
    lc_rechaza(LC_RECHAZO_DATOS,
               "*** ERROR en alineacion %c numero %u: las losas se solapan o salen de los l\xA1mites de la malla en "
               "(%.3f, %.3f) de la planta (%s)",
               letra, numero, x, y, regla);
}

void lc_comprueba_alineacion(const lc_alineacion_t *a, char letra, uint16_t numero, int16_t grupo)
{
    const uint16_t n = a->numElems;
    if (n == 0) return;
    auto falla = [&](uint16_t e, const char *regla) { lc_error_alineacion(letra, numero, e, grupo, regla); };
    if (n == 1) falla(0, "pAlin->numElems >= 2");
    const uint32_t limites = s_numNudosCont[0][1];
    auto limite = [&](uint16_t i) { return a->pElemAlin[i].indNudo >= 0 && (uint32_t)a->pElemAlin[i].indNudo < limites; };
    if (!limite(0)) falla(0, "pAlin->pElemAlin[0].indNudo < s_numNudosCont[0][1]");
    if (!limite((uint16_t)(n - 1)))
        falla((uint16_t)(n - 1), "pAlin->pElemAlin[pAlin->numElems - 1].indNudo < s_numNudosCont[0][1]");

    bool en_limites = false, en_losa = false;
    for (uint16_t i = 0; i < n; i++) {
        const uint8_t icf = a->pElemAlin[i].IniContFin;
        if (limite(i)) {
            if (en_losa) falla(i, "!esta_en_losa");
            if (icf == LC_ICF_INI) {
                if (en_limites) falla(i, "!esta_en_limites");
                en_limites = true;
            } else if (icf == LC_ICF_FIN) {
                if (!en_limites) falla(i, "esta_en_limites");
                en_limites = false;
            }
        } else {
            if (!en_limites) falla(i, "esta_en_limites");
            if (icf == LC_ICF_INI) {
                if (en_losa) falla(i, "!esta_en_losa");
                en_losa = true;
            } else if (icf == LC_ICF_FIN) {
                if (!en_losa) falla(i, "esta_en_losa");
                en_losa = false;
            }
        }
    }
    if (en_limites || en_losa)
        lc_rechaza(LC_RECHAZO_FICHERO, "Error interno: la alineaci\xA2n %c %u termina dentro de %s", letra, numero,
                   en_losa ? "una losa (esta_en_losa == FALSO)" : "los l\xA1mites (esta_en_limites == FALSO)");

    for (uint16_t i = 1; i + 1 < n; i++) {
        if (limite(i)) continue;
        const uint8_t icf = a->pElemAlin[i].IniContFin;
        if (icf == LC_ICF_INI) {
            if (!(a->pElemAlin[i - 1].IniContFin == LC_ICF_FIN || limite((uint16_t)(i - 1))))
                falla((uint16_t)(i - 1), "pAlin->pElemAlin[i-1].IniContFin == icf_FIN || "
                                         "pAlin->pElemAlin[i-1].indNudo < s_numNudosCont[0][1]");
            if (limite((uint16_t)(i + 1)))
                falla((uint16_t)(i + 1), "pAlin->pElemAlin[i+1].indNudo >= s_numNudosCont[0][1]");
        } else if (icf == LC_ICF_FIN) {
            if (!(a->pElemAlin[i + 1].IniContFin == LC_ICF_INI || limite((uint16_t)(i + 1))))
                falla((uint16_t)(i + 1), "pAlin->pElemAlin[i+1].IniContFin == icf_INI || "
                                         "pAlin->pElemAlin[i+1].indNudo < s_numNudosCont[0][1]");
            if (limite((uint16_t)(i - 1)))
                falla((uint16_t)(i - 1), "pAlin->pElemAlin[i-1].indNudo >= s_numNudosCont[0][1]");
            continue;
        }
        const uint16_t losa = lc_losa_de_nudo(a->pElemAlin[i].indNudo);
        const int32_t sig = a->pElemAlin[i + 1].indNudo;
        const uint32_t *t = s_numNudosCont[0];
        if (losa == LC_SIN_LOSA_NUDO || sig < 0 || (uint32_t)sig < t[losa + 1] || (uint32_t)sig >= t[losa + 2])
            falla(i, "!(pAlin->pElemAlin[i+1].indNudo < s_numNudosCont[0][losa + 1] || "
                     "pAlin->pElemAlin[i+1].indNudo >= s_numNudosCont[0][losa + 2])");
    }
}

void lc_comprueba_alineaciones(int16_t grupo)
{
    for (uint16_t j = 0; j < s_numAlinsHorz[0]; j++) lc_comprueba_alineacion(&s_pAlinHorz[0][j], 'H', j, grupo);
    for (uint16_t i = 0; i < s_numAlinsVert[0]; i++) lc_comprueba_alineacion(&s_pAlinVert[0][i], 'V', i, grupo);
}
