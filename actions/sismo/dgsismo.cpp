// dgsismo.cpp - the table of the seismic codes offered (see dgsismo.h).
#define MODULO_FUENTE "dgsismo (SISMO)"
#include "dgsismo.h"

#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- the code table */

typedef struct {
    int32_t codigo;
    uint16_t texto;       // SISMO catalog
    BOOL calculable;
} tipo_sismo_t;

static const tipo_sismo_t s_tipos[] = {
    {SIS_NINGUNO, 46, CIERTO},   {SIS_NTE, 47, FALSO},        {SIS_ESTAT_RSA, 48, FALSO},
    {SIS_COEF_PL, 50, CIERTO},   {SIS_ITALIA, 49, CIERTO},    {SIS_DINAMICO, 51, CIERTO},
    {SIS_NCSE94, 52, CIERTO},    {SIS_DINAM_RSA, 53, CIERTO}, {SIS_CIRSOC, 54, CIERTO},
    {SIS_NCH433, 57, CIERTO},    {SIS_CFE, 44, CIERTO},       {SIS_NSR, 192, CIERTO},
};
#define NUM_TIPOS ((uint16_t)(sizeof s_tipos / sizeof s_tipos[0]))

uint16_t dgsismo_num_tipos_sismo_aceptados(void) { return NUM_TIPOS; }

uint16_t dgsismo_indice_tipo(int32_t codigo)
{
    for (uint16_t i = 0; i < NUM_TIPOS; i++)
        if (s_tipos[i].codigo == codigo) return i;
    ERROR_INTERNO();
    return 0;
}

uint16_t dgsismo_indice_sismo(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    return sismo != NULL ? dgsismo_indice_tipo(sismo->sismo) : 0;
}

const char *dgsismo_nombre_tipo(uint16_t indice)
{
    ASERTO(indice < dgsismo_num_tipos_sismo_aceptados());
    if (indice >= NUM_TIPOS) indice = 0;
    return msg_texto(SISMO_CATALOGO, s_tipos[indice].texto);
}

const char *dgsismo_nombre_sismo(const datsismo_t *sismo) { return dgsismo_nombre_tipo(dgsismo_indice_sismo(sismo)); }

void dgsismo_asigna_tipo(datsismo_t *sismo, uint16_t indice)
{
    ASERTO_PUNTERO(sismo);
    ASERTO(indice < dgsismo_num_tipos_sismo_aceptados());
    if (sismo == NULL || indice >= NUM_TIPOS) return;
    sismo->sismo = s_tipos[indice].codigo;
}

void dgsismo_comprueba_tipo(const datsismo_t *sismo, BOOL *calculable)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    const tipo_sismo_t *t = &s_tipos[dgsismo_indice_sismo(sismo)];
    if (!t->calculable) {
        char *formato = msg_expande_catalogo(SISMO_CATALOGO, "#55#");
        const char *nombre = msg_texto(SISMO_CATALOGO, t->texto);
        char *copia = cad_duplica(nombre != NULL ? nombre : "");
        aviso_interno(formato != NULL ? formato : "%s", FALSO, copia);
        cad_libera(copia);
        if (formato != NULL) cad_libera(formato);
    }
    if (calculable != NULL) *calculable = t->calculable;
}
