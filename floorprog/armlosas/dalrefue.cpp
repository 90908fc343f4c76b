// dalrefue.cpp - a floor reinforcement drawn as predefined bars (dalrefue.h).
#define MODULO_FUENTE "dalrefue (UNIDIR)"
#include "dalrefue.h"

#include <cmath>

#include "atrib.h"
#include "confgce.h"
#include "diarlopu.h"
#include "veassert.h"

// Turns the parallel bar lines of a floor reinforcement into a temporary chain of bar records and
// has the grouping drawing draw them. The drawing routine checks the views, works out direction
// and face, builds the chain here, draws it and frees it. Each record carries its line twice, as
// bar ends and as grouping line, and the chain keeps the order of the input.
fal_t *dap_barras_refuerzo(int n, const barra_ref_t *barras, int cada, int indDiam, int acero, int separacion)
{
    fal_t *primera = NULL, **sig = &primera;
    for (int i = 0; i < n && barras != NULL; i++) {
        const barra_ref_t &b = barras[i];
        fal_t *f = new fal_t{};
        f->indDiam = (uint8_t)indDiam, f->cada = (uint8_t)cada, f->numero_en_paquete = 1, f->con_texto = 0;
        // Hook lengths come in cm and the records hold m: 15 becomes 0.15.
        f->pataI = b.patas[0] / 100.0, f->pataD = b.patas[1] / 100.0;
        f->xgi = b.org.x, f->ygi = b.org.y, f->xgd = b.ext.x, f->ygd = b.ext.y;
        f->nAgrupacion = FAL_FICTICIA;
        f->lin_agrup[0] = b.org.x, f->lin_agrup[1] = b.org.y, f->lin_agrup[2] = b.ext.x, f->lin_agrup[3] = b.ext.y;
        f->grupoI = f->grupoD = 0;
        f->dat_aux1 = (int16_t)acero, f->dat_aux2 = (int16_t)separacion;
        *sig = f;
        // sig points at the link to fill next, so records are appended at the tail with no special
        // case for the first.
        sig = &f->sig;
    }
    return primera;
}

BOOL dap_dibuja_refuerzo(vplan_salida_t *salida, const refuerzo_arm_forjado_t *refuerzo, const BYTE *capas,
                         int32_t divEscala, planta_uni_t *planta, dal_agrupacion_resultado_t *r)
{
    // Cleared before the checks, so a caller that gets FALSO reads an empty result and not an
    // earlier one.
    if (r != NULL) *r = dal_agrupacion_resultado_t{};
    const BOOL pantalla = capas == NULL;
    const opciones_vistas_armados_t *o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    // Unlike the mesh drawing, missing view options here mean that nothing is drawn on screen.
    if (pantalla && (o == NULL || !o->ver_armaduras_predeterminadas)) return FALSO;
    void *dato = NULL;
    if (refuerzo == NULL || raf_tipo(refuerzo, &dato) != REF_ARM_BARRAS || dato == NULL) return FALSO;
    datos_ref_barras_t d = {};
    uint16_t nBarras = 0;
    const barra_ref_t *barras = NULL;
    rb_datos(static_cast<const ref_barras_t *>(dato), &d, &nBarras, &barras);
    ASERTO_TEXTO(nBarras > 0 && barras, "nBarras > 0 && barras");
    if (nBarras == 0 || barras == NULL) return FALSO;
    const double dx = barras[0].ext.x - barras[0].org.x, dy = barras[0].ext.y - barras[0].org.y;
    // The first line decides for all of them; at exactly 45 degrees the two sides are equal and
    // the family is H.
    const char HoV = std::fabs(dy) > std::fabs(dx) ? 'V' : 'H';
    const char IoS = d.sup_inf == ARM_SUPERIOR ? 'S' : 'I';
    if (pantalla && !(IoS == 'S' ? o->ver_superiores : o->ver_inferiores)) return FALSO;

    fal_t *cadena = dap_barras_refuerzo(nBarras, barras, d.nRedondos, d.indDiam, d.tipoAcero, d.separacion);
    double angulo = std::atan2(dy, dx);
    // The angle of the V family is measured from the y axis: a line straight up has atan2 = 90
    // degrees and ends with 0.
    if (HoV == 'V') angulo -= M_PI / 2;
    dal_parametros_t p = {};
    p.salida = salida, p.modo = DAL_DIBUJAR, p.angulo = angulo, p.seno = std::sin(angulo), p.coseno = std::cos(angulo);
    p.separacion = 0, p.desplazamiento = 0, p.HoV = HoV, p.IoS = IoS, p.capas = capas;
    p.capa_barras = pantalla ? -1 : dap_capa(IoS, HoV, CIERTO, EL_ARMLOS_HI);
    p.capa_textos = pantalla ? -1 : dap_capa(IoS, HoV, CIERTO, EL_TARMLOS_HI);
    p.tipoMalla = ARM_PREDETERMINADA, p.nAgrupacion = FAL_FICTICIA, p.nMalla = 0, p.nPaquetes = 1;
    p.acero = d.tipoAcero, p.divEscala = divEscala > 0 ? divEscala : 1, p.planta = planta;
    p.marcas = dap_hay_marcas() ? (pantalla ? 2 : 1) : 0;
    // No return may come between this and greponer, or the saved graphics state would stay
    // pending.
    if (pantalla) gguardar();
    dal_dibuja_agrupaciones(cadena, &p, 0, 0, r);
    if (pantalla) greponer();
    fal_libera_barras(cadena);
    return CIERTO;
}
