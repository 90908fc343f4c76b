// almuros.cpp - the wall elevation sheets (see almuros.h).
#define MODULO_FUENTE "almuros"
#include "almuros.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "datmater.h"
#include "dcpcapa.h"
#include "descapa.h"
#include "dibcp.h"
#include "medacero.h"
#include "medfilas.h"
#include "medv.h"
#include "medvigas.h"
#include "mermas.h"
#include "murobra.h"
#include "murofrnt.h"
#include "muroplan.h"
#include "obra.h"
#include "obranom.h"
#include "obrapath.h"
#include "plano2d.h"
#include "plplanta.h"
#include "plumytam.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkcapa.h"
#include "velkdet.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_contorno.h"

#define CATALOGO_ARMADO2D "/usr/VELK/BRALDEN/ARMADO2D"
#define TIPO_CAPAS_ALZADO_MUROS 20

namespace {

// Stays NULL until cg_registra_cotas_forjados_junto_a_muros sets it. The sheets can still be made
// without it: cotas_forjados then records each junction as having no slab.
cg_obtener_cotas_forjados_junto_a_muros_t s_cotas_forjados = NULL;

// The six layers of the sheets: their component codes, and the pen of
// line thickness 1 for the first three and the sixth, 3 for the others.
const int16_t k_codigos_capas[6] = {2322, 2268, 2270, 2272, 2274, 2276};
// Entry i goes with k_codigos_capas[i] and with capas_muro_t::c[i], so the three must keep the
// same order.
const int16_t k_grosores_capas[6] = {1, 1, 1, 3, 3, 1};

// Copies the expanded text and releases the buffer at once, so callers own nothing. A NULL
// expansion gives an empty string, which can go straight into the format calls.
std::string texto_entorno(const char *t)
{
    char *e = msg_expande_entorno(t);
    std::string s = e != NULL ? e : "";
    if (e != NULL) msg_libera(e);
    return s;
}

// Unlike the expanded texts, the catalogue's pointer is only copied here and is not released.
std::string texto_armado2d(uint16_t n)
{
    const char *t = msg_texto(CATALOGO_ARMADO2D, n);
    return t != NULL ? t : "";
}

// The index is checked against the loaded materials before it is used. The result points into
// DatMater and must not be freed; "?" stands for an index out of range, a table that is not loaded
// or a concrete with no name.
const char *nombre_hormigon(uint16_t i)
{
    return i < DatMater.numHorms && DatMater.hormigon != NULL && DatMater.hormigon[i].nombre != NULL
               ? DatMater.hormigon[i].nombre
               : "?";
}

const char *nombre_acero(const material_t &m)
{
    return m.nombre != NULL ? m.nombre : "?";
}

// Takes over the string from obra_nombre_planta and frees it after copying, so it can be used
// inside a longer expression without leaking.
std::string nombre_planta(obra_t *obra, uint16_t f)
{
    char *n = obra_nombre_planta(obra, f);
    std::string s = n != NULL ? n : "";
    if (n != NULL) cad_libera(n);
    return s;
}

// A plot file that can be made at ruta (the plot writer ends the program
// on one it cannot open).
BOOL se_puede_escribir(const char *ruta)
{
    if (ruta == NULL || ruta[0] == '\0') return FALSO;
    // The directories must exist before the trial fopen below, which does not create them.
    vdir_crea_directorios_de_fichero(ruta);
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema);
    // Opening with "wb" creates the file or empties the one already there, so a previous drawing
    // at this path is lost even if the new one then comes out empty.
    FILE *f = fopen(sistema, "wb");
    if (f == NULL) return FALSO;
    fclose(f);
    return CIERTO;
}

// The path of a drawing name formato(prefijo, numbers), "" (said once with
// the wall's name) when a number does not fit.
BOOL ruta_dibujo(obra_t *obra, const char *formato, const char *prefijo, const int32_t *n, int32_t numNumeros,
                 char *nombre, char *ruta)
{
    // Cleared before anything can fail: the callers look at ruta[0] to decide whether their
    // warning can show a path or must name something else.
    ruta[0] = '\0';
    if (!dibcp_nombre_dibujo(nombre, DIBCP_MAX_NOMBRE, formato, prefijo, n, numNumeros)) return FALSO;
    pil_nombre_fichero_fpl(NULL, NULL, nombre, obra, ruta);
    return ruta[0] != '\0';
}

// One set of layers serves all the walls of a plan. The datos_muros records keep pointers into it,
// so it must stay in place and outlive them.
struct capas_muro_t {
    opcCapa_t c[6];
};

void reinicia_capas(capas_muro_t &capas)
{
    for (opcCapa_t &c : capas.c) dcpcapa_reinicia(&c);
}

// The floors a wall stands on: storeys primeraPlanta + 1 .. + numPlantas.
void plantas_muro(const muro_t *m, uint16_t *primera, uint16_t *ultima)
{
    *primera = (uint16_t)(m->primeraPlanta + 1);
    *ultima = (uint16_t)(m->primeraPlanta + m->numPlantas);
}

// The storey design of floor f of the wall; NULL when there is none.
const armado2d_t *armado_planta(const muro_t *m, uint16_t f)
{
    // Floors outside the wall give NULL and never reach the array; prepara_muro relies on this to
    // find walls that cannot be drawn.
    if (m->armados == NULL || f <= m->primeraPlanta || f > m->primeraPlanta + m->numPlantas) return NULL;
    // Entry 0 is the first floor above primeraPlanta. With primeraPlanta 2 and numPlantas 3,
    // floors 3, 4 and 5 use entries 0, 1 and 2, while floors 2 and 6 were turned away above.
    return m->armados[f - m->primeraPlanta - 1];
}

// The slab levels of the junctions pic - 1 .. pfc at the cut abscissa,
// referred to the wall's plane.
void cotas_forjados(obra_t *obra, const lista_murofrnt *lista, uint16_t id, datos_muros *d, uint16_t pic,
                    uint16_t pfc)
{
    // This plane belongs to the function and is freed at the end. When it is NULL the loop still
    // runs and fills the arrays with kind 0 and zero levels.
    plano2d_t *plano = murofrnt_plano_contenedor(lista, id);
    // Starts one junction below the first floor cut, so floors 2 to 4 give the four junctions 1,
    // 2, 3 and 4. The counter is signed because pic = 0 makes it start at -1.
    for (int32_t f = (int32_t)pic - 1; f <= (int32_t)pfc; f++) {
        int32_t tipo = 0;
        double supIzq = 0., supDer = 0., infIzq = 0., infDer = 0.;
        double x = 0., y = 0., z = 0.;
        if (plano != NULL) plano2d_a_espacio(plano, d->x_corte, 0., &x, &y, &z);
        // The f >= 0 test keeps -1 from turning into floor 65535 in the cast to uint16_t.
        if (s_cotas_forjados != NULL && plano != NULL && f >= 0)
            s_cotas_forjados(obra, id, (uint16_t)f, x, y, &tipo, &supIzq, &supDer, &infIzq, &infDer);
        // Only 0 to 3 make sense as the two side bits read below; another value from the hook
        // counts as no slab on either side.
        if (tipo < 0 || tipo > 3) tipo = 0;
        // Turns a level in space into the wall plane's second coordinate, at the point of the cut
        // (x, y). It returns 0 without a plane.
        const auto v = [&](double cota) {
            double u = 0., w = 0.;
            if (plano != NULL) plano2d_a_plano(plano, x, y, cota, &u, &w);
            return w;
        };
        // Bit 0 marks a slab on the right and bit 1 one on the left. Kind 2, for example, stores
        // the real levels on the left and 0, 0 on the right; kind 3 stores both.
        const BOOL der = (tipo & 1) != 0, izq = (tipo & 2) != 0;
        // The three arrays each grow by one entry per junction, even where there is no slab, so
        // entry k is junction pic - 1 + k in all of them.
        arr_AnyadirUShort(d->tipos_forjado, (uint16_t)tipo);
        arr_AnyadirPunto2D(d->cotas_forjado_der, der ? v(infDer) : 0., der ? v(supDer) : 0.);
        arr_AnyadirPunto2D(d->cotas_forjado_izq, izq ? v(infIzq) : 0., izq ? v(supIzq) : 0.);
    }
    if (plano != NULL) mem_free(plano);
}

// The wall's foundation (kinds 0 and strip footings), its concrete and covers.
void cimentacion(obra_t *obra, const muro_t *m, datos_muros *d)
{
    const int32_t tipo = mur_tipo_cimentacion(m);
    if ((tipo != MURO_VIGA_CIMENTACION && tipo != MURO_ZAPATA_CORRIDA) || m->cimentacion == NULL) return;
    d->con_cimentacion = 1;
    d->cimentacion[0] = m->cimentacion->vueloDerecha;
    d->cimentacion[1] = m->cimentacion->vueloIzquierda;
    d->cimentacion[2] = m->cimentacion->canto;
    d->hormigon_cimentacion = obra->horm_forjados_cimentacion.indice;
    const opcVigas_t *ov = obra->datosRes.opcVigas;
    // The option values are divided by 100, so 5 is stored as 0.05. Without beam options the
    // covers are 0.
    for (int i = 0; i < 3; i++) d->recubrimiento_cimentacion[i] = ov != NULL ? ov->recubrimiento_cimentacion[i] / 100. : 0.;
    // The fields above are common to both kinds of foundation; those below are filled for strip
    // footings only.
    if (tipo != MURO_ZAPATA_CORRIDA) return;
    d->con_zapata = 1;
    const arm_zapata_corrida_t *z = m->cimentacion->arm_zapata_corrida;
    // A strip footing with no reinforcement designed keeps con_zapata set but not
    // con_armado_zapata, so the two cases can be told apart.
    if (z == NULL) return;
    d->con_armado_zapata = 1;
    d->acero_trans_zapata = (int16_t)z->aceroTrans;
    d->diametro_trans_zapata = (int16_t)z->diamTrans;
    d->separacion_trans_zapata = z->sepTransversal;
    d->patilla1_zapata = z->patillaIzquierda;
    d->patilla2_zapata = z->patillaDerecha;
    d->acero_long_zapata = (int16_t)z->aceroLong;
    d->diametro_long_zapata = (int16_t)z->diamLong;
    d->num_barras_long_zapata = z->nBarrasLong;
}

// The record of wall m over floors f0..f1 (the plan's range), prepared up
// to its marks; NULL (said naming the wall) when it cannot be drawn.
datos_muros *prepara_muro(obra_t *obra, lista_murofrnt *lista, muro_t *m, const pl_alzado_muros_t *pl,
                          uint16_t f0, uint16_t f1, capas_muro_t &capas, uint16_t *pic_, uint16_t *pfc_)
{
    uint16_t pm0, pm1;
    plantas_muro(m, &pm0, &pm1);
    uint16_t pi = f0, pf = f1, pic, pfc;
    // pi and pf go in holding the plan's range and are passed by address together with the outputs
    // pic and pfc. The checks and per-floor arrays below run over pic..pfc, while pi..pf is what
    // the record stores as its floor range.
    muroplan_plantas_corte(pm0, pm1, &pi, &pf, &pic, &pfc);
    const char *ref = mur_referencia(m) != NULL ? mur_referencia(m) : "?";
    // The whole range is checked before the record exists, so this return has nothing to release
    // and the later loop can use armado_planta without testing for NULL. The f >= pic half ends
    // the loop if f wraps from 65535 to 0.
    for (uint16_t f = pic; f <= pfc && f >= pic; f++)
        if (armado_planta(m, f) == NULL) {
            aviso_interno("El muro %s no tiene armado en la planta %u: no se dibuja su alzado", FALSO, ref,
                          (unsigned)f);
            return NULL;
        }
    // From here on the record is owned by this function until it is returned, and a failing exit
    // has to release it.
    datos_muros *d = muroplan_crea_datos();
    d->planta_inicio = pi;
    d->planta_fin = pf;
    d->planta_ini_muro = pm0;
    d->planta_fin_muro = pm1;
    d->referencia = ref;
    opcCapa_t **cs[6] = {&d->capa_contenedor, &d->capa_contorno, &d->capa_textos, &d->capa_armado, &d->capa_cotas,
                         &d->capa_sexta};
    // The record gets addresses inside capas, not copies, so the pens and codes set by the caller
    // apply to each wall.
    for (int i = 0; i < 6; i++) *cs[i] = &capas.c[i];
    d->con_alzado_contorno = pl->con_alzado != 0;
    d->con_alzado_secciones = pl->con_seccion != 0;
    d->opcion_reservada1 = pl->con_cuadro != 0;
    d->opcion_reservada2 = pl->con_arranque != 0;
    d->mostrar_alzado_armados = pl->con_armados_en_alzado != 0;
    d->marcar_recubrimientos = pl->con_recubrimiento != 0;
    d->mostrar_armados = pl->con_armados != 0;
    d->mostrar_contorno = pl->con_contorno != 0;
    d->con_posiciones = 1;
    const int32_t div = pl->divEscala;
    d->pluma_contorno = plumytam_pluma_grosor(div, (int16_t)pl->grosor1);
    d->pluma_armado = plumytam_pluma_grosor(div, (int16_t)pl->grosor2);
    plumytam_altura_texto(div, (int16_t)pl->tamanyo1, &d->altura_texto);
    plumytam_altura_texto(div, (int16_t)pl->tamanyo2, &d->altura_texto_armado);
    d->con_sismo = obra->sismo != NULL && sismocal_hay_sismo_automatico(obra->sismo) ? 1 : 0;
    d->acero_vertical = obra->acero_barras_pilares.indice;
    d->acero_horizontal = obra->acero_estr_pilares.indice;
    d->hormigon = obra->horm_adicional.indice;
    const opcPil_t *op = obra->datosRes.opcPil;
    // Only a positive option replaces the tolerance; otherwise the value set by
    // muroplan_crea_datos stands.
    if (op != NULL && op->rel_max_delta_h_transicion > 0.) d->tolerancia_cambio = op->rel_max_delta_h_transicion;
    const opcVigas_t *ov = obra->datosRes.opcVigas;
    for (int i = 0; i < 3; i++) d->recubrimiento[i] = ov != NULL ? ov->recubrimiento[i] / 100. : 0.;
    // Each array gets one entry per floor starting at pic, so entry f - pic belongs to floor f.
    // The reinforcement loop further down keeps the same indexing.
    for (uint16_t f = pic; f <= pfc && f >= pic; f++) {
        double izq = 0., der = 0., viga = 0.;
        int32_t apoyo = 0;
        BOOL marca = FALSO;
        mur_datos_planta(m, f, &izq, &der, &apoyo, &viga, &marca);
        arr_AnyadirDouble(d->anchos_izq, izq);
        arr_AnyadirDouble(d->anchos_der, der);
        arr_AnyadirBOOL(d->marcas_planta, marca ? CIERTO : FALSO);
        arr_AnyadirUShort(d->hormigones, mur_hormigon_planta(m, obra, f));
    }
    // The cut abscissa must be set before cotas_forjados is called, since that function takes the
    // point where it asks for slab levels from d->x_corte.
    d->x_corte = muroplan_x_corte(lista, m->id, d, pi, pf, pic, pfc);
    cotas_forjados(obra, lista, m->id, d, pic, pfc);
    cimentacion(obra, m, d);
    // armado_planta cannot return NULL here: the check at the top has already turned away walls
    // with a floor lacking its design.
    for (uint16_t f = pic; f <= pfc && f >= pic; f++) {
        const armado2d_t *a = armado_planta(m, f);
        arr_AnyadirUShort(d->arr_diametro_horiz_izq, a->caraIzq.indDiamH);
        arr_AnyadirUShort(d->arr_diametro_horiz_der, a->caraDer.indDiamH);
        arr_AnyadirUShort(d->arr_diametro_vert_izq, a->caraIzq.indDiamV);
        arr_AnyadirUShort(d->arr_diametro_vert_der, a->caraDer.indDiamV);
        arr_AnyadirUShort(d->arr_diametro_trans, a->indDiamTrans);
        arr_AnyadirDouble(d->arr_separacion_horiz_izq, a->caraIzq.separacionH);
        arr_AnyadirDouble(d->arr_separacion_horiz_der, a->caraDer.separacionH);
        arr_AnyadirDouble(d->arr_separacion_vert_izq, a->caraIzq.separacionV);
        arr_AnyadirDouble(d->arr_separacion_vert_der, a->caraDer.separacionV);
        arr_AnyadirDouble(d->arr_separacion_horiz_trans, a->sepHTrans);
        arr_AnyadirDouble(d->arr_separacion_vert_trans, a->sepVTrans);
        arr_AnyadirUShort(d->arr_num_ramas_trans, a->numRamas);
    }
    muroplan_ajusta_base_contenedor(lista, m->id, d);
    d->secciones = muroplan_secciones(lista, m->id, d);
    if (d->secciones == NULL || arr_GetNumElementos(d->secciones) == 0) {   // said by the cut
        muroplan_libera_datos(&d);
        return NULL;
    }
    // The marks made here are what almuros_entradas_barras later turns into the bar table and the
    // steel summary.
    muroplan_posiciones(d, lista, m->id, pic, pfc, pi, pf, 0);
    *pic_ = pic;
    *pfc_ = pfc;
    return d;
}

// One of the two elevations into its plot file; FALSO (the file removed)
// when it holds nothing.
BOOL dibuja_alzado(const char *ruta, lista_murofrnt *lista, uint16_t id, datos_muros *d, capas_muro_t &capas,
                   double div, BOOL secciones, vplan_contorno_t *contorno)
{
    // Done before the first return, so the caller can release the contour whatever the result.
    vplan_inicia_contorno(contorno);
    if (!se_puede_escribir(ruta)) return FALSO;
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    if (s == NULL) return FALSO;
    // The same six layers serve both elevations and each wall in turn, so they are reset before
    // each drawing.
    reinicia_capas(capas);
    if (secciones)
        muroplan_dibuja_alzado_secciones(s, lista, id, d, div);
    else
        muroplan_dibuja_alzado_contorno(s, lista, id, d, div);
    // The file has to be closed before pln_contorno_dibujo is given its path to work out the
    // outline.
    vplan_cierra_salida(s);
    // A plot with no outline is deleted and reported as not drawn, so the list of plans does not
    // name an empty file.
    if (!pln_contorno_dibujo(ruta, contorno)) {
        vplan_libera_contorno(contorno);
        vdir_borra_fichero(ruta);
        return FALSO;
    }
    return CIERTO;
}

// The waste of walls (per cent).
double merma_muros(void)
{
    // Only the figure for walls is asked for; the other outputs are passed as NULL.
    double muros = 0.;
    mermas_lee(NULL, NULL, NULL, NULL, &muros, NULL, NULL, NULL);
    return muros;
}

// The steel summary of the wall's entries into ruta; its size.
BOOL resumen(obra_t *obra, const char *nombre, const char *titulo, const char *referencia,
             const std::vector<entrada_barra_t> &e, double merma, double *ancho, double *alto)
{
    medicion_aceros_t m = {};
    contgrup_llena_medicion(&m, titulo, referencia, (int32_t)e.size(), e.data());
    opcResumen_t *opc = medacero_crea_opciones(merma);
    // The table receives the drawing name and the function that turns it into a path, not the path
    // itself. It is the same function ruta_dibujo uses, and the caller depends on that when it
    // writes its own path into the list.
    const BOOL ok =
        medacero_dibuja_tabla(NULL, NULL, obra, nombre, opc, &m, ancho, alto, pil_nombre_fichero_fpl);
    // The measurement and the options are released whether or not the table was drawn.
    medacero_libera(&m);
    medacero_libera_opciones(opc);
    return ok;
}

// Writes one part of a drawing: data record, outline, title and path, in that order, between the
// "1" and "0" lines. parte_alzado writes the same sequence, so a change of order must be made in
// both. A NULL contour means the part is described by its width and height instead.
void graba_parte(FILE *lista, const vplan_contorno_t *contorno, double ancho, double alto, const char *titulo,
                 const char *ruta)
{
    fputs("1\r\n", lista);
    tpl_graba_datos_dibujo(lista, 0, 0, 0., 0, NULL, NULL);
    if (contorno != NULL)
        tpl_graba_contorno(lista, contorno, FALSO);
    else
        tpl_graba_rectangulo(lista, ancho, alto);
    tpl_graba_linea(lista, titulo, TPL_MAX_NOMBRE_PARTE);
    tpl_graba_linea(lista, ruta, TPL_MAX_RUTA_PLANO);
    fputs("0\r\n", lista);
}

}   // namespace

void cg_registra_cotas_forjados_junto_a_muros(cg_obtener_cotas_forjados_junto_a_muros_t hook)
{
    ASERTO_PUNTERO(hook);
    if (hook == NULL) return;
    // Besides keeping the hook for this module, registration fills the shared table with it and
    // with the two entry points below, so one call connects the wall sheets. A NULL hook returns
    // earlier and leaves any previous registration in force.
    s_cotas_forjados = hook;
    fncAlzadoMuros_t *t = fncalzmu_tabla();
    t->cg_obtener_cotas_forjados_junto_a_muros = hook;
    t->pln_plano_alzado_muros = pln_plano_alzado_muros;
    t->cg_nombre_plano = cg_nombre_plano;
}

const char *cg_nombre_plano(int16_t numPlano, int16_t portico, int16_t grupo)
{
    // The buffer is static, so the next call overwrites the name; callers that need it for longer
    // must copy it.
    static char s_nombre[DIBCP_MAX_NOMBRE];
    // The group goes before the frame in the name, the reverse of the parameter order. Plan 3,
    // frame 12, group 1 gives N0301012.
    const int32_t n[3] = {numPlano, grupo, portico};
    if (!dibcp_nombre_dibujo(s_nombre, sizeof s_nombre, "%s%02d%02d%03d", "N", n, 3)) s_nombre[0] = '\0';
    return s_nombre;
}

// Makes one entry per usable mark. The array comes from mem_malloc and the caller must release it
// with mem_free; with no usable marks the result is NULL and *numero is 0.
entrada_barra_t *almuros_entradas_barras(const datos_muros *datos, int32_t *numero)
{
    *numero = 0;
    if (datos == NULL || datos->posiciones == NULL) return NULL;
    std::vector<entrada_barra_t> e;
    // Rounds to whole hundredths and clamps to what uint16_t holds: 1.237 gives 124, a negative
    // length gives 0 and anything above 655.35 gives 65535.
    const auto cm = [](double m) {
        const double v = std::floor(m * 100. + 0.5);
        return (uint16_t)(v < 0. ? 0. : v > 65535. ? 65535. : v);
    };
    for (uint32_t i = 0; i < arr_GetNumElementos(datos->posiciones); i++) {
        const posicion_muro *p = static_cast<const posicion_muro *>(arr_GetPuntero(datos->posiciones, i));
        // Lengths that round to 0 are dropped along with empty marks. Negative diameters and
        // steels must go too, because the casts below would turn them into large positive numbers.
        // There may therefore be fewer entries than marks.
        if (p == NULL || p->cantidad == 0 || cm(p->longitud) == 0 || p->diametro < 0 || p->acero < 0) continue;
        e.push_back(entrada_barra_t{p->cantidad, (uint16_t)p->diametro, cm(p->longitud), cm(p->patilla1),
                                    cm(p->patilla2), (uint16_t)p->acero, 0});
    }
    if (e.empty()) return NULL;
    entrada_barra_t *r = static_cast<entrada_barra_t *>(mem_malloc(e.size() * sizeof(entrada_barra_t)));
    memcpy(r, e.data(), e.size() * sizeof(entrada_barra_t));
    *numero = (int32_t)e.size();
    return r;
}

// Collects the legend as lines of text and draws them once at the end. idMuro 0 means no
// particular wall, and the concrete is then the job's wall concrete on each floor.
BOOL cg_leyenda_alzado_muros(obra_t *obra, const char *ruta, int32_t escala, double *ancho, double *alto,
                             uint16_t primera, uint16_t ultima, uint16_t idMuro)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || ruta == NULL) return FALSO;
    char **lineas = NULL;
    int32_t n = 0;
    // Each call extends lineas and n together; the array is freed after drawing.
    const auto linea = [&](const std::string &s) { cad_anyade_linea(&lineas, s.c_str(), &n); };
    linea(texto_entorno("#2207#"));
    if (primera > ultima) std::swap(primera, ultima);
    // The floors are named only when the range leaves part of the building out. With 5 floors, 1
    // to 5 adds nothing, 2 to 5 adds two lines and 3 to 3 adds one.
    if (!(primera <= 1 && ultima >= obra->numPlantas)) {
        if (primera == ultima)
            linea(nombre_planta(obra, primera));
        else {
            linea(cad_formato_texto("%s %s", texto_entorno("#122#").c_str(), nombre_planta(obra, primera).c_str()));
            linea(cad_formato_texto("%s %s", texto_entorno("#121#").c_str(), nombre_planta(obra, ultima).c_str()));
        }
    }
    // the concrete of each floor: the wall's own, or the job's walls'
    const muro_t *m = idMuro != 0 ? mur_busca_muro(idMuro, obra_muros(obra)) : NULL;
    std::vector<uint16_t> horm;
    for (uint16_t f = primera; f <= ultima && f >= primera; f++) {
        // Floors of the range that the wall does not reach take the job's concrete, so horm has an
        // entry for each floor and entry i is floor primera + i.
        BOOL delMuro = m != NULL && f > m->primeraPlanta && f <= m->primeraPlanta + m->numPlantas;
        horm.push_back(delMuro ? mur_hormigon_planta(m, obra, f) : obra->horm_adicional.indice);
    }
    const std::string th = texto_entorno("#274#");
    bool igual = true;
    for (uint16_t h : horm) igual = igual && h == horm.front();
    if (horm.empty() || igual)
        linea(cad_formato_texto("%s: %s", th.c_str(), nombre_hormigon(horm.empty() ? obra->horm_adicional.indice
                                                                                     : horm.front())));
    else {
        linea(cad_formato_texto("%s:", th.c_str()));
        // Joins consecutive floors with the same concrete into one line. With primera 2 and
        // concretes 4, 4, 7, the first pass covers floors 2 to 3 and the second floor 4 alone. A
        // concrete that comes back after a different one gets a new line.
        for (size_t i = 0; i < horm.size();) {
            size_t j = i;
            while (j + 1 < horm.size() && horm[j + 1] == horm[i]) j++;
            const uint16_t a = (uint16_t)(primera + i), b = (uint16_t)(primera + j);
            const std::string plantas =
                a == b ? nombre_planta(obra, a)
                       : cad_formato_texto("%s %s %s %s", texto_entorno("#122#").c_str(), nombre_planta(obra, a).c_str(),
                                           texto_entorno("#121#").c_str(), nombre_planta(obra, b).c_str());
            linea(cad_formato_texto("  %s: %s", plantas.c_str(), nombre_hormigon(horm[i])));
            i = j + 1;
        }
    }
    const std::string ta = texto_entorno("#275#");
    const material_t &barras = obra->acero_barras_pilares, &estribos = obra->acero_estr_pilares;
    // The steels are compared by index, not by name; when they match, one line covers both bars
    // and stirrups.
    if (barras.indice != estribos.indice) {
        linea(cad_formato_texto("%s:", ta.c_str()));
        linea(cad_formato_texto("  %s: %s", texto_armado2d(24).c_str(), nombre_acero(barras)));
        linea(cad_formato_texto("  %s, %s: %s", texto_armado2d(25).c_str(), texto_entorno("#1449#").c_str(),
                                nombre_acero(estribos)));
    } else {
        linea(cad_formato_texto("%s: %s", ta.c_str(), nombre_acero(barras)));
    }
    linea(cad_formato_texto("%s: 1:%d", texto_entorno("#127#").c_str(), (int)escala));
    double w = 0., h = 0.;
    // If the file cannot be made the legend is not drawn at all, and w and h go back to the caller
    // as 0.
    const BOOL ok = se_puede_escribir(ruta) && leyenda_dibuja(lineas, n, NULL, escala, 4, ruta, &w, &h);
    cad_libera_lineas(n, lineas);
    if (ancho != NULL) *ancho = w;
    if (alto != NULL) *alto = h;
    return ok;
}

// Writes the plan's family into lista and its plot files to disk. The early exits after the
// argument check still write a family of 0 drawings. The result is 1 when at least one elevation
// was drawn and 0 otherwise, not a count.
int16_t pln_plano_alzado_muros(obra_t *obra, int16_t numPlano, FILE *lista, int32_t, void *datosPlano, void *tablas,
                               void *registroTablas, int16_t *, int16_t *tablaPorGrupo, int16_t con_cuadro,
                               const void *cajetin, const void *datosDetalles, array_t *nombreFPLs)
{
    ASERTO_PUNTERO(obra);
    const pl_alzado_muros_t *pl = static_cast<const pl_alzado_muros_t *>(datosPlano);
    if (obra == NULL || lista == NULL || pl == NULL) return 0;
    const cajetin_plano_t *caj = static_cast<const cajetin_plano_t *>(cajetin);
    const det_detalles_t *detalles = static_cast<const det_detalles_t *>(datosDetalles);
    const columnas_tabla_t *columnas = static_cast<const columnas_tabla_t *>(tablas);
    lista_tablas_t *registro = static_cast<lista_tablas_t *>(registroTablas);
    const int32_t div = pl->divEscala >= 1 && pl->divEscala <= 9999 ? pl->divEscala : 50;

    // 1. the floor range and the job's wall model
    const uint16_t P = obra->numPlantas;
    // USHRT_MAX leaves that end of the range open. In a job of 6 floors, an open start and a final
    // of 9 give floors 1 to 6.
    uint16_t f0 = pl->inicial == USHRT_MAX || pl->inicial < 1 ? 1 : pl->inicial;
    uint16_t f1 = pl->final == USHRT_MAX || pl->final > P ? P : pl->final;
    // A start beyond the end shrinks the range to its last floor: start 8 in a job of 6 floors
    // gives 6 to 6.
    if (f0 > f1) f0 = f1;
    char *mur = obra->nombre != NULL ? opath_fichero_obra_tmp(obra->nombre, ".MUR") : NULL;
    // Kept apart from the read so that a missing model is announced here, while a damaged one is
    // left to its reader and not reported twice.
    const BOOL hayModelo = mur != NULL && vdir_existe_fichero(mur);
    lista_murofrnt *modelo = hayModelo ? murofrnt_lee(mur) : NULL;   // a damaged one said by its reader
    if (!hayModelo) aviso_interno("#2215#", CIERTO);
    if (mur != NULL) cad_libera(mur);
    if (modelo == NULL || P < 1) {
        tpl_graba_familia(lista, 0, caj, NULL, NULL);
        if (modelo != NULL) murofrnt_libera(modelo);
        return 0;
    }

    // 2. the basement walls to draw
    std::vector<muro_t *> muros;
    array_t *ids = murofrnt_contenedores_en_plantas(modelo, f0, f1);
    // When neither elevation nor the legend is asked for, the loop does not run and the plan ends
    // in the same branch as one with no walls.
    const BOOL alguno = pl->con_alzado || pl->con_seccion || con_cuadro;
    for (uint32_t i = 0; alguno && ids != NULL && i < arr_GetNumElementos(ids); i++) {
        const uint16_t id = arr_GetUShort(ids, i);
        muro_t *m = mur_busca_muro(id, obra_muros(obra));
        if (m == NULL) {
            aviso_interno("El modelo de muros nombra el muro %u, que la obra no tiene: no se dibuja", FALSO,
                          (unsigned)id);
            continue;
        }
        // Other kinds of wall in the model are passed over without a warning.
        if (mur_tipo_muro(m) == MURO_HA_SOTANO) muros.push_back(m);
    }
    if (ids != NULL) arr_Destruir(ids);
    if (muros.empty()) {
        aviso_interno("#2076#", CIERTO);
        tpl_graba_familia(lista, 0, caj, NULL, NULL);
        murofrnt_libera(modelo);
        return 0;
    }
    if (s_cotas_forjados == NULL)
        aviso_interno("El programa no da las cotas de los forjados junto a los muros: se dibujan sin ellos", FALSO);

    // each wall prepared first, so that the family announces the walls it holds
    capas_t tabla = {};
    capa_lee_capas_usuario(TIPO_CAPAS_ALZADO_MUROS, &tabla);
    // Declared outside the wall loop because the records prepared below point into it until they
    // are released.
    capas_muro_t capas;
    for (int i = 0; i < 6; i++) {
        dcpcapa_inicializa(&capas.c[i], k_codigos_capas[i], &tabla);
        dcpcapa_pon_pluma(&capas.c[i], plumytam_pluma_grosor(div, k_grosores_capas[i]));
    }
    // The user's layer table is needed only to initialise the six layers and is released as soon
    // as they are set.
    capa_libera_capas(&tabla);
    struct muro_hecho_t {
        muro_t *muro;
        datos_muros *datos;
        uint16_t indice;
    };
    std::vector<muro_hecho_t> hechos;
    for (size_t w = 0; w < muros.size(); w++) {
        uint16_t pic = 0, pfc = 0;
        datos_muros *d = prepara_muro(obra, modelo, muros[w], pl, f0, f1, capas, &pic, &pfc);
        // The index is the wall's place in muros, not in hechos, and goes into the file names. If
        // the second of three walls cannot be prepared, the others keep 0 and 2.
        if (d != NULL) hechos.push_back({muros[w], d, (uint16_t)w});
    }
    // -1 means no bar table in the sheet. It takes the plan's option, the columns, the register
    // and a table number all together to have one.
    const int16_t numTabla =
        pl->con_tabla_medi && columnas != NULL && registro != NULL && tablaPorGrupo != NULL ? tablaPorGrupo[0] : -1;
    int32_t baseTablas = 0;
    // The number announced must match the drawings written below: each prepared wall writes one,
    // even if its elevations then fail. baseTablas is passed here and used later by each wall's
    // bar table.
    tpl_graba_familia(lista, (int32_t)hechos.size(), caj, numTabla >= 0 ? registro : NULL, &baseTablas);

    // 4. the legend, once for the plan
    char nombreLeyenda[DIBCP_MAX_NOMBRE] = "", rutaLeyenda[VELK_MAX_PATH] = "";
    double anchoLeyenda = 0., altoLeyenda = 0.;
    BOOL leyenda = FALSO;
    // With a single wall its id is passed, so the legend can show that wall's own concretes. With
    // several the id is 0 and the job's concrete is shown.
    if (con_cuadro && !hechos.empty()) {
        const int32_t n[1] = {numPlano};
        leyenda = ruta_dibujo(obra, ALMUROS_NOMBRE_LEYENDA, "CALM", n, 1, nombreLeyenda, rutaLeyenda) &&
                  cg_leyenda_alzado_muros(obra, rutaLeyenda, div, &anchoLeyenda, &altoLeyenda, f0, f1,
                                          hechos.size() == 1 ? hechos[0].muro->id : 0);
        if (!leyenda) aviso_interno("#1574#", CIERTO, rutaLeyenda[0] != '\0' ? rutaLeyenda : "CALM");
        if (leyenda && nombreFPLs != NULL) arr_AnyadirCADENA(nombreFPLs, rutaLeyenda);
    }
    const std::string titulo = cad_formato_texto("%s %d", texto_entorno("#2207#").c_str(), (int)numPlano);
    const std::string tituloAms = cad_formato_texto("%s %d", texto_entorno("#2278#").c_str(), (int)numPlano);
    const std::string tituloLeyenda = cad_formato_texto("%s %d", texto_entorno("#2279#").c_str(), (int)numPlano);
    BOOL primero = CIERTO;
    int16_t dibujados = 0;

    // 6. each wall's drawing
    for (muro_hecho_t &h : hechos) {
        datos_muros *d = h.datos;
        const uint16_t id = h.muro->id;
        int32_t numBarras = 0;
        entrada_barra_t *barras = almuros_entradas_barras(d, &numBarras);
        // Copied so that the array can be freed at once; a NULL array comes with a count of 0 and
        // gives an empty vector.
        const std::vector<entrada_barra_t> e(barras, barras + numBarras);
        if (barras != NULL) mem_free(barras);
        const BOOL conTabla = numTabla >= 0 && !e.empty();
        const BOOL conResumen = pl->con_resumen_medi && !e.empty();
        // The waste figures are read only when a table or a summary is going to use them.
        const double merma = conTabla || conResumen ? merma_muros() : 0.;

        const int32_t n[2] = {numPlano, h.indice};
        char nombreAlm[DIBCP_MAX_NOMBRE] = "", rutaAlm[VELK_MAX_PATH] = "";
        char nombreAms[DIBCP_MAX_NOMBRE] = "", rutaAms[VELK_MAX_PATH] = "";
        vplan_contorno_t cAlm, cAms;
        // Both contours are set up even if their elevation is not requested, because both are
        // released at the end of the pass.
        vplan_inicia_contorno(&cAlm);
        vplan_inicia_contorno(&cAms);
        BOOL alm = FALSO, ams = FALSO;
        if (pl->con_alzado) {
            alm = ruta_dibujo(obra, ALMUROS_NOMBRE_ALZADO, "ALM", n, 2, nombreAlm, rutaAlm) &&
                  dibuja_alzado(rutaAlm, modelo, id, d, capas, div, FALSO, &cAlm);
            // The warning shows the path when one was formed and falls back to the wall's
            // reference when the name itself failed.
            if (!alm) aviso_interno("#1574#", CIERTO, rutaAlm[0] != '\0' ? rutaAlm : d->referencia);
        }
        if (pl->con_seccion) {
            ams = ruta_dibujo(obra, ALMUROS_NOMBRE_ALZADO, "AMS", n, 2, nombreAms, rutaAms) &&
                  dibuja_alzado(rutaAms, modelo, id, d, capas, div, CIERTO, &cAms);
            if (!ams) aviso_interno("#1574#", CIERTO, rutaAms[0] != '\0' ? rutaAms : d->referencia);
        }
        char nombreRes[DIBCP_MAX_NOMBRE] = "", rutaRes[VELK_MAX_PATH] = "";
        double anchoRes = 0., altoRes = 0.;
        BOOL res = FALSO;
        if (conResumen) {
            const int32_t nr[1] = {h.indice};
            res = ruta_dibujo(obra, ALMUROS_NOMBRE_RESUMEN, "RESMED", nr, 1, nombreRes, rutaRes) &&
                  resumen(obra, nombreRes, titulo.c_str(), d->referencia, e, merma, &anchoRes, &altoRes);
            if (!res) aviso_interno("#1574#", CIERTO, rutaRes[0] != '\0' ? rutaRes : d->referencia);
        }
        // The parts are counted before any is written, so this sum must follow the writes below.
        // Two elevations and a legend, with no summary or details, make 3. The details are counted
        // with primero as it stands before det_graba_detalles receives its address.
        const int32_t partes = (alm ? 1 : 0) + (ams ? 1 : 0) + (leyenda ? 1 : 0) + (res ? 1 : 0) +
                               (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
        tpl_graba_dibujo(lista, 0, partes, titulo.c_str(), FALSO);
        // the in-sheet table goes with the outline elevation, or with the
        // section elevation when the plan has no outline
        const auto parte_alzado = [&](const char *nombre, const char *ruta, const vplan_contorno_t *c,
                                      const std::string &t, BOOL tabla) {
            if (nombreFPLs != NULL) arr_AnyadirCADENA(nombreFPLs, ruta);
            fputs("1\r\n", lista);
            // If no table is wanted, or the table call returns false, the plain data record is
            // written in its place, so the part goes on with its outline in either case.
            if (!tabla || !contgrup_tabla_barras(NULL, NULL, obra, nombre, d->referencia, lista, columnas, numTabla,
                                                 baseTablas, (int32_t)e.size(),
                                                 const_cast<entrada_barra_t *>(e.data()), merma, medv_diametro,
                                                 pil_nombre_fichero_fpl))
                tpl_graba_datos_dibujo(lista, 0, 0, 0., 0, NULL, NULL);
            tpl_graba_contorno(lista, c, FALSO);
            tpl_graba_linea(lista, t.c_str(), TPL_MAX_NOMBRE_PARTE);
            tpl_graba_linea(lista, ruta, TPL_MAX_RUTA_PLANO);
            fputs("0\r\n", lista);
        };
        if (alm) parte_alzado(nombreAlm, rutaAlm, &cAlm, titulo, conTabla);
        // The bar table goes here only if the outline elevation is absent, whether not requested
        // or failed, so the bars are not listed twice.
        if (ams) parte_alzado(nombreAms, rutaAms, &cAms, tituloAms, conTabla && !alm);
        // Each wall's drawing refers to the same legend file. Its path went into nombreFPLs once,
        // when it was made, and is not added again here.
        if (leyenda) graba_parte(lista, NULL, anchoLeyenda, altoLeyenda, tituloLeyenda.c_str(), rutaLeyenda);
        if (res) {
            if (nombreFPLs != NULL) arr_AnyadirCADENA(nombreFPLs, rutaRes);
            graba_parte(lista, NULL, anchoRes, altoRes, titulo.c_str(), rutaRes);
        }
        if (detalles != NULL) det_graba_detalles(lista, detalles, &primero);
        // Released only now because parte_alzado writes these outlines into the list.
        vplan_libera_contorno(&cAlm);
        vplan_libera_contorno(&cAms);
        // A drawing holding only a legend, a summary or details does not count towards the result.
        if (alm || ams) dibujados++;
        muroplan_libera_datos(&h.datos);
    }
    // The layers go after the loop, once the records that point to them have been released.
    for (opcCapa_t &c : capas.c) dcpcapa_libera(&c);
    murofrnt_libera(modelo);
    return dibujados > 0 ? 1 : 0;
}
