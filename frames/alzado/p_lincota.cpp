// p_lincota.cpp - the slots of p_lincota.h over the library's dimension
// objects (cotaport) and dimension lines (lincota).
#include "p_lincota.h"

#include "cotaport.h"
#include "lincota.h"

namespace {

// The text size that goes with a dimension format of the options.
const port_texto_t *texto_de(const port_formato_cota_t *formato, const opc_portico_t *opc)
{
    if (formato == &opc->formato2) return &opc->texto_s7;
    if (formato == &opc->formato3) return &opc->texto_s8;
    if (formato == &opc->formato1_secciones) return &opc->texto_s9;
    return &opc->texto_s1;
}

opcCapa_t *capa(const opc_portico_t *opc, int i) { return const_cast<opcCapa_t *>(&opc->capas[i]); }

cota_portico_t *crear(void) { return cota_Crea(); }
void destruir(cota_portico_t *c) { cota_Libera(c); }
void anular(cota_portico_t *c, Zona2D *zona) { cota_Borra(c, zona); }
void calcular(cota_portico_t *c, Zona2D *zona, double x1, double y1, double x2, double y2, BOOL lado,
              const port_formato_cota_t *formato, const opc_portico_t *opc, int32_t div_escala)
{
    const port_texto_t *t = texto_de(formato, opc);
    cota_Inicializa(c, zona, x1, y1, x2, y2, t->alto, t->alto, t->alto, t->alto_08, (int16_t)formato->unidad,
                    (int16_t)formato->decimales, 0, FALSO, lado ? 1 : 0, div_escala, c != NULL ? c->dato : 1);
}
BOOL esta_inicializada(const cota_portico_t *c) { return cota_EstaInicializada(c); }
const struct limites_t *limites_cota(const cota_portico_t *c) { return cota_GetLimites(c); }
void dibujar(cota_portico_t *c, vplan_salida_t *salida, const port_formato_cota_t *formato, const opc_portico_t *opc,
             int32_t div_escala)
{
    const port_texto_t *t = texto_de(formato, opc);
    cota_Dibuja(c, salida, 0, t->alto, t->alto_08, (int16_t)formato->unidad, (int16_t)formato->decimales,
                t->alto / 2.0, t->alto / 4.0, 0, div_escala);
}
void desplaza_cota(cota_portico_t *c, Zona2D *zona, double dx, double dy) { cota_Desplaza(c, zona, dx, dy); }

grupo_lineas_cota_t *crear_grupo(Zona2D *zona, const port_formato_cota_t *formato, const opc_portico_t *opc,
                                 int32_t div_escala)
{
    const port_texto_t *t = texto_de(formato, opc);
    return lcota_CreaGrupo(zona, t->alto / 2.0, t->alto / 4.0, (int16_t)formato->unidad, (int16_t)formato->decimales,
                           t->alto, t->alto_08, div_escala, capa(opc, 6), capa(opc, 7));
}
void destruir_grupo(grupo_lineas_cota_t *g) { lcota_LiberaGrupo(g); }
uint32_t anyade_linea(grupo_lineas_cota_t *g, BOOL lado, int32_t orienta, double pos, const array_t *abscisas,
                      double long_ext)
{
    return lcota_AnyadeLinea(g, lado, orienta == LINCOTA_VERTICAL ? LCOTA_VERTICAL : LCOTA_HORIZONTAL, pos,
                             abscisas, long_ext);
}
void borra_linea(grupo_lineas_cota_t *g, uint32_t i) { lcota_BorraLinea(g, i); }
void desplaza_grupo(grupo_lineas_cota_t *g, double dx, double dy) { lcota_DesplazaGrupo(g, dx, dy); }
void dibujar_grupo(grupo_lineas_cota_t *g, const struct limites_t *clip, vplan_salida_t *salida)
{
    lcota_DibujaGrupo(g, clip, salida);
}
const struct limites_t *limites_grupo(grupo_lineas_cota_t *g) { return lcota_GetLimitesGrupo(g); }

}   // namespace

fncCotas_t fnccot_reales(void)
{
    fncCotas_t f = {};
    f.cota_Crear = crear;
    f.cota_Destruir = destruir;
    f.cota_Anular = anular;
    f.cota_Calcular = calcular;
    f.cota_EstaInicializada = esta_inicializada;
    f.cota_GetLimites = limites_cota;
    f.cota_Dibujar = dibujar;
    f.cota_Desplaza = desplaza_cota;
    f.lincota_CrearGrupo = crear_grupo;
    f.lincota_DestruirGrupo = destruir_grupo;
    f.lincota_AnyadeLinea = anyade_linea;
    f.lincota_BorraLinea = borra_linea;
    f.lincota_Desplaza = desplaza_grupo;
    f.lincota_Dibujar = dibujar_grupo;
    f.lincota_GetLimites = limites_grupo;
    return f;
}
