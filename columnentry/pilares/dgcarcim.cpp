// dgcarcim.cpp - label geometry of the foundation-load plans (dgcarcim.h).
#define MODULO_FUENTE "dgcarcim (VU2DAV)"
#include "dgcarcim.h"

#include "obrapath.h"
#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"

static const double (*m_desplPil)[6] = NULL;
static const double (*m_desplPant)[6] = NULL;

BOOL dgcarcim_hay_fichero_ehp(const char *obra) { return opath_existe_fichero_obra_tmp(obra, ".EHP"); }
BOOL dgcarcim_hay_fichero_epg(const char *obra) { return opath_existe_fichero_obra_tmp(obra, ".EPG"); }
BOOL dgcarcim_hay_fichero_epp(const char *obra) { return opath_existe_fichero_obra_tmp(obra, ".EPP"); }
BOOL dgcarcim_hay_fichero_dep(const char *obra) { return opath_existe_fichero_obra_tmp(obra, ".DEP"); }

void dgcarcim_pon_despl_rotulos(const double (*despl_pil)[6], const double (*despl_pant)[6])
{
    m_desplPil = despl_pil;
    m_desplPant = despl_pant;
}

void dgcarcim_despl_rotulo(uint16_t pil_o_pant, BOOL es_pilar, int tipo, double *dx, double *dy)
{
    *dx = *dy = 0.0;
    ASERTO_TEXTO(tipo >= 0 && tipo < DGCARCIM_NUM_ROTULOS, "tipo < NUM_ROTULOS");
    if (tipo < 0 || tipo >= DGCARCIM_NUM_ROTULOS) return;
    const double (*d)[6] = es_pilar ? m_desplPil : m_desplPant;
    if (d == NULL) return;
    *dx = d[pil_o_pant][2 * tipo];
    *dy = d[pil_o_pant][2 * tipo + 1];
}

double dgcarcim_margen_pilar(const dgcarcim_opc_dibujo_t *opcDib, const obra_t *obra, BOOL es_pilar,
                             uint16_t pil_o_pant)
{
    if (!es_pilar || opcDib == NULL) return 0.0;
    ASERTO_TEXTO(pil_o_pant < obra->numPilares, "pil < obra->numPilares");
    if (pil_o_pant >= obra->numPilares) return 0.0;
    const pilar_t &p = obra->pilar[pil_o_pant];
    if (p.numPlantas == 0 || p.planta[0].pieza == NULL) return 0.0;
    const int tipo = descpiez_tipo(p.planta[0].pieza);
    if (tipo == DESCPIEZ_METALICA) return 0.0;
    ASERTO_TEXTO(tipo == DESCPIEZ_RECTANGULO || tipo == DESCPIEZ_CIRCULO,
                 "obra->pilar[pil_o_pant].planta[0].pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR || "
                 "obra->pilar[pil_o_pant].planta[0].pieza->tipo == DESCPIEZ_HORMIGON_CIRCULAR");
    return opcDib->separacion_cotas + opcDib->altura_texto_cotas;
}

void dgcarcim_punto_rotulo(const obra_t *obra, uint16_t pil_o_pant, BOOL es_pilar, int tipo, BOOL con_cotas,
                           const dgcarcim_opc_dibujo_t *opcDib, double *x, double *y)
{
    *x = *y = 0.0;
    if (!es_pilar) return;   // the shear walls' anchors come with their drawing
    double dx, dy;
    dgcarcim_despl_rotulo(pil_o_pant, es_pilar, tipo, &dx, &dy);
    const double margen = con_cotas ? dgcarcim_margen_pilar(opcDib, obra, es_pilar, pil_o_pant) : 0.0;
    obra_posicion_rotulo_pilar(obra, pil_o_pant, dx, dy, margen, x, y);
}

static void lado(double a, double d, double w, double *c1, double *c2)
{
    if (d >= 1.0) *c1 = a;
    else if (d <= -1.0) *c1 = a - w;
    else *c1 = a - w * (1.0 - d) / 2.0;
    *c2 = *c1 + w;
}

void dgcarcim_caja_rotulo(double ax, double ay, double dx, double dy, double dimx, double dimy, double *x1,
                          double *y1, double *x2, double *y2)
{
    lado(ax, dx, dimx, x1, x2);
    lado(ay, dy, dimy, y1, y2);
}

void dgcarcim_rectangulo_rotulo(const obra_t *obra, uint16_t pil_o_pant, int tipo, BOOL es_pilar, double dimx,
                                double dimy, BOOL con_cotas, const dgcarcim_opc_dibujo_t *opcDib, double *x1,
                                double *y1, double *x2, double *y2)
{
    ASERTO_TEXTO(dimx > 0. && dimy > 0., "dimx > 0. && dimy > 0.");
    double ax, ay, dx, dy;
    dgcarcim_punto_rotulo(obra, pil_o_pant, es_pilar, tipo, con_cotas, opcDib, &ax, &ay);
    dgcarcim_despl_rotulo(pil_o_pant, es_pilar, tipo, &dx, &dy);
    dgcarcim_caja_rotulo(ax, ay, dx, dy, dimx, dimy, x1, y1, x2, y2);
    if (*x1 == *x2 || *y1 == *y2)
        aviso_interno("Coordenadas erroneas: p=%d (%d)  (%g,%g) - (%g,%g) dimx=%g, dimy=%g\n", 0, (int)pil_o_pant,
                      (int)es_pilar, *x1, *x2, *y1, *y2, dimx, dimy);
}
