// opsalveo.cpp - the hollow-core view options (see opsalveo.h).
#define MODULO_FUENTE "opsalveo (UNIDIR)"
#include "opsalveo.h"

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
