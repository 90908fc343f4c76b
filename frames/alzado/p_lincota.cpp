// p_lincota.cpp - the dimension style of the drawing options.
#include "p_lincota.h"

namespace {

// The text size that goes with a dimension format of the options.
const port_texto_t *texto_de(const port_formato_cota_t *formato, const opc_portico_t *opc)
{
    if (formato == &opc->formato2) return &opc->texto_s5;
    if (formato == &opc->formato3) return &opc->texto_s8;
    if (formato == &opc->formato1_secciones) return &opc->texto_s9;
    return &opc->texto_s1;
}

opcCapa_t *capa(const opc_portico_t *opc, int i) { return const_cast<opcCapa_t *>(&opc->capas[i]); }

}   // namespace

pcot_estilo_t pcot_estilo(const port_formato_cota_t *formato, const opc_portico_t *opc)
{
    const port_texto_t *t = texto_de(formato, opc);
    return {t->alto, t->alto_08, (int16_t)formato->unidad, (int16_t)formato->decimales};
}

opcCapa_t *pcot_capa_lineas(const opc_portico_t *opc) { return capa(opc, 6); }
opcCapa_t *pcot_capa_textos(const opc_portico_t *opc) { return capa(opc, 7); }
