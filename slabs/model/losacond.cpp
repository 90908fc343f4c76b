#include "losacond.h"

#include "frlocel.h"
#include "lcsst.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkfrnt.h"

#define MODULO_FUENTE "losacond"

int64_t lc_nudo_en_planta(int32_t nudo, uint16_t p, const lc_plantas_grupo_t *grupo)
{
    const uint32_t paso = (nudo > 0 && (uint32_t)nudo > grupo->nudosFront) ? grupo->nudosAnyadidosMalla
                                                                            : grupo->nudosPorPlantaGrupo;
    return (int64_t)nudo + (int64_t)p * paso;
}

void lc_graba_usos_subestructura(uint16_t nudosconex, const int32_t *nudosconectados, int32_t parte,
                                 uint32_t num_nudos, const lc_plantas_grupo_t *grupo, uint16_t NumHip,
                                 uint16_t numSubInicial, FILE *elemento_prv, const struct front_t *front,
                                 uint32_t *numElementos, uint16_t *maxNevab)
{
    ASERTO_PUNTERO(grupo);
    ASERTO_PUNTERO(elemento_prv);
    s_SubEstructurasAdicionales++;
    const uint16_t subestructura = (uint16_t)(numSubInicial + s_SubEstructurasAdicionales);
    for (uint16_t p = 0; p < grupo->numPlantas; p++) {
        // The counts fr_graba_vars keeps go to a scratch record: the model's
        // own are the driver's, for the parameter file.
        front_t cuenta{};
        cuenta.relaciones = front != NULL ? front->relaciones : NULL;
        vars_locel_t *vars = locel_crea();
        for (uint32_t i = 0; i <= nudosconex; i++) {
            const int32_t nudo = i < nudosconex ? nudosconectados[i] : parte;
            // Only the connected nodes may be nodes the slabs added.
            ASERTO(nudo <= 0 || (uint32_t)nudo <= grupo->nudosFront || i < nudosconex);
            const int64_t desplazado = lc_nudo_en_planta(nudo, p, grupo);
            ASERTO(desplazado > 0 && 3 * desplazado <= INT32_MAX);
            if (desplazado > 0 && 3 * desplazado <= INT32_MAX) fr_vars_anyade_nudo(vars, (int32_t)desplazado);
        }
        const uint16_t nevab = vars->nevab;
        fr_graba_vars(vars, &cuenta, elemento_prv, FALSO);
        bin_graba_ushort(LC_TIPO_USO_SUBESTRUCTURA, elemento_prv);
        bin_graba_ushort(subestructura, elemento_prv);
        bin_graba_long((int32_t)(3 * num_nudos), elemento_prv);
        bin_graba_ushort(p, elemento_prv);
        bin_graba_ushort(1, elemento_prv);
        for (uint16_t h = 0; h < NumHip; h++) bin_graba_double(1.0, elemento_prv);
        bin_graba_double(0.0, elemento_prv);
        bin_graba_double(0.0, elemento_prv);
        bin_graba_double(grupo->cotaDePlanta[p], elemento_prv);
        if (numElementos != NULL) (*numElementos)++;
        if (maxNevab != NULL && nevab > *maxNevab) *maxNevab = nevab;
    }
}
