// opsalveo.cpp - the hollow-core view options (see opsalveo.h).
#define MODULO_FUENTE "opsalveo (UNIDIR)"
#include "opsalveo.h"

#include "plumytam.h"
#include "servplan.h"
#include "veassert.h"
#include "velkspy.h"

vistas_alveoplacas_t *opsalveo_crea(void)
{
    vistas_alveoplacas_t *v = static_cast<vistas_alveoplacas_t *>(mem_calloc(1, sizeof(vistas_alveoplacas_t)));
    confgce_vistas_alveoplacas_defecto(v);
    return v;
}

void opsalveo_libera(vistas_alveoplacas_t *vistas)
{
    if (vistas != NULL) mem_free(vistas);
}

void opsalveo_copia(vistas_alveoplacas_t *destino, const vistas_alveoplacas_t *origen)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(origen);
    if (destino != NULL && origen != NULL) *destino = *origen;
}

void opsalveo_tamanyos_pantalla(double, double, double h2, double h1, double, vistas_alveoplacas_t *vistas)
{
    if (vistas == NULL) return;
    vistas->tamDatosPlacas = vistas->tamDiametroSeparacion = h2;
    vistas->tamLongBiseladas = vistas->tamDistribucion = vistas->tamLongExtremos = vistas->tamPatillas = h1;
}

BOOL opsalveo_lee_graba(vistas_alveoplacas_t *vistas, FILE *fichero, BOOL grabar)
{
    return confgce_vistas_alveoplacas_fichero(vistas, fichero, grabar);
}

static double altura(double divEscala, int16_t tamanyo)
{
    double h = 0.0;
    plumytam_altura_texto((int32_t)divEscala, tamanyo, &h);
    return divEscala * h;
}

void opsalveo_vistas_plano(const plano_t *o, double d, const vistas_alveoplacas_t *s, vistas_alveoplacas_t *v)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(s);
    ASERTO_PUNTERO(v);
    if (o == NULL || s == NULL || v == NULL) return;
    if (!(d >= 1.0)) d = 1.0;
    confgce_vistas_alveoplacas_defecto(v);
    v->capaBordes = o->bordes_alveoplaca.con ? 95 : 0;
    v->verAncho = (uint32_t)(o->alv_ver_ancho_alveoplaca.con < 0 ? 0 : o->alv_ver_ancho_alveoplaca.con > 2 ? 2
                                                                  : o->alv_ver_ancho_alveoplaca.con);
    v->verReferencia = o->alv_referencia.con ? CIERTO : FALSO;
    v->verLongitud = o->alv_longitud.con ? CIERTO : FALSO;
    v->verIgualadas = CIERTO;
    v->capaDatosPlacas = (v->verAncho != 0 || v->verReferencia || v->verLongitud) ? 96 : 0;
    v->tamDatosPlacas = altura(d, o->alv_longitud.tamanyo);
    v->capaLongBiseladas = o->longitud_placas_biseladas.con ? 97 : 0;
    v->tamLongBiseladas = altura(d, o->longitud_placas_biseladas.tamanyo);
    v->capaBarras = o->alv_barras.con ? 98 : 0;
    v->capaLineaIguales = o->linea_arm_iguales.con ? 99 : 0;
    v->capaDistribucion = o->alv_distribucion.con ? 100 : 0;
    v->tamDistribucion = altura(d, o->alv_distribucion.tamanyo);
    v->indRotuloPlano = v->indRotuloPantalla = s->indRotuloPlano;
    v->acotarPatillasPlano = v->acotarPatillasPantalla = s->acotarPatillasPlano;
    const BOOL rotulado = o->rotulado_armados.con ? CIERTO : FALSO;
    v->capaDiametroSeparacion = rotulado ? 101 : 0;
    v->capaLongExtremos = rotulado ? 102 : 0;
    v->capaPatillas = rotulado ? 103 : 0;
    v->verTotalBarrasGrupo = o->numero_total_barras ? CIERTO : FALSO;
    v->tamDiametroSeparacion = altura(d, o->rotulado_armados.tamanyo);
    v->tamLongExtremos = altura(d, o->rotulado_armados.tamanyo2);
    v->tamPatillas = altura(d, o->rotulado_armados.tamanyo3);
}
