// cgescal.cpp - the stairs plan (cgescal.h).
#define MODULO_FUENTE "cgescal (PLANOS)"
#include "cgescal.h"

#include <string>
#include <vector>

#include "cgcomun.h"
#include "cgfamilia.h"
#include "medfilas.h"
#include "medv.h"
#include "mermas.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkstr.h"
#include "vplan.h"

namespace {

// One view of the plan, kept from its naming through its drawing to its entry in the list. The
// views are drawn and listed in the same order.
struct dibujo_t {
    char base[16];
    std::string titulo;
    int16_t seccion;   // -1 the plan view
};

}   // namespace

BOOL cgescal_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                   pl_escaleras_t *o, int16_t con_cuadro, const columnas_tabla_t *tablas, lista_tablas_t *lista,
                   int32_t numTabla, const cajetin_plano_t *cajetin, const det_detalles_t *detalles,
                   const fncEscaleras_t *fnc)
{
    // Returns before anything is written to the list.
    if (fichero == NULL || o == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    // Each view asked for needs its slot. A missing one, or no view at all, gives an empty family,
    // so past this point the slots can be called without another test and there is at least one
    // view.
    if (fnc == NULL || (o->dibujar_planta && fnc->escal_plano_planta == NULL) ||
        (o->dibujar_seccion && fnc->escal_plano_seccion == NULL) || (!o->dibujar_planta && !o->dibujar_seccion))
        return cgfam_familia_vacia(fichero, cajetin, lista, "de escaleras", numPlano);
    // the views, named first: a number past its field refuses the plan
    std::vector<dibujo_t> vistas;
    const std::string planta = cgfam_texto(1908), seccion = cgfam_texto(1909);
    if (o->dibujar_planta) {
        dibujo_t v = {"", cad_formato_texto("%s %d", planta.c_str(), (int)numPlano), -1};
        // The names are settled before the texts are pushed and the bars fetched, so these early
        // returns have nothing to undo.
        if (!cgcomun_nombre(v.base, sizeof v.base, numPlano, "ESCPL%02d", (int)numPlano))
            return cgfam_familia_vacia(fichero, cajetin, lista, "de escaleras", numPlano);
        vistas.push_back(v);
    }
    // Six sections, 0 to 5: section 3 of plan 7 is "ESCSC307", the full 8 characters. When
    // sections are not asked for the loop does not run.
    for (int16_t s = 0; o->dibujar_seccion && s < 6; s++) {
        dibujo_t v = {"", cad_formato_texto("%s %d, %d", seccion.c_str(), (int)s, (int)numPlano), s};
        if (!cgcomun_nombre(v.base, sizeof v.base, numPlano, "ESCSC%01d%02d", (int)s, (int)numPlano))
            return cgfam_familia_vacia(fichero, cajetin, lista, "de escaleras", numPlano);
        vistas.push_back(v);
    }
    // Popped by cgcomun_fin_textos at the end; there is no return in between.
    cgcomun_inic_textos();
    // Local copies, because the check of the bars may clear them; the options of the caller stay
    // as given, and the drawing slots still receive the original flag.
    int16_t conTabla = o->con_tabla_medi, conResumen = o->con_resumen_medi;
    int16_t numBarras = 0;
    void *barras = NULL;
    // The slot is optional: without it the count stays 0 and the check below clears both flags.
    if ((conTabla || conResumen) && fnc->escal_calcula_datos_para_medicion != NULL)
        fnc->escal_calcula_datos_para_medicion(&numBarras, &barras);
    cgcomun_comprueba_barras(&numBarras, &barras, &conTabla, &conResumen, vistas[0].base);
    double merma = 0.;
    if (conTabla || conResumen) mermas_lee(NULL, NULL, NULL, NULL, NULL, NULL, &merma, NULL);
    for (const dibujo_t &v : vistas) {
        vplan_salida_t *sal = vplan_crea_plano(dirBase, nombreObra, v.base);
        if (sal == NULL) continue;   // said by the plot tree; listed without contour
        // The -1 of the plan view selects its slot; any other value is the section's number.
        if (v.seccion < 0) fnc->escal_plano_planta(sal, o, o->con_tabla_medi);
        else fnc->escal_plano_seccion(sal, v.seccion, o, o->con_tabla_medi);
        // Closed before the list is written, since the contour of each view is read back from this
        // file.
        vplan_cierra_salida(sal);
    }
    // the tables offered
    struct cuadro_t {
        int16_t tipo;
        const char *id;
        char base[16];
    };
    std::vector<cuadro_t> cuadros;
    // The order here is the order in the list. The identifier also goes into the file name:
    // "CESLEY07" for plan 7.
    for (const cgfam_cuadro_t &c : std::vector<cgfam_cuadro_t>{
             {0, "LEY", con_cuadro != 0}, {2, "MAT", con_cuadro != 0}, {1, "CAR", o->con_cuadro_de_cargas != 0}}) {
        cuadro_t k = {c.tipo, c.id, ""};
        // The slots are tested before they are called. A name refused here leaves out just this
        // table, not the plan.
        if (c.pedido && fnc->escal_hay_cuadro_escaleras != NULL && fnc->escal_cuadro_escaleras != NULL &&
            fnc->escal_hay_cuadro_escaleras(c.tipo) &&
            cgcomun_nombre(k.base, sizeof k.base, numPlano, "CES%s%02d", c.id, (int)numPlano))
            cuadros.push_back(k);
    }
    char baseResumen[16] = "";
    // Decided before the drawings are counted, so that a summary without a name is not announced.
    if (conResumen && !cgcomun_nombre(baseResumen, sizeof baseResumen, numPlano, "RESMED%02d", (int)numPlano))
        conResumen = 0;
    BOOL primero = CIERTO;
    // Must match the entries written below. The plan view, six sections, two tables and the
    // summary make 7 + 2 + 1 = 10, to which the details are added.
    const int32_t numDibujos = (int32_t)(vistas.size() + cuadros.size()) + (conResumen ? 1 : 0) +
                               (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
    int32_t baseTablas = 0;
    BOOL ok = tpl_graba_familia(fichero, 1, cajetin, lista, &baseTablas);
    // The call stands before "&& ok" so that the line is written even if the previous step failed.
    ok = tpl_graba_dibujo(fichero, 0, numDibujos, vistas[0].titulo.c_str(), FALSO) && ok;
    const std::string referencia = cgfam_texto(1930);
    for (size_t i = 0; i < vistas.size(); i++) {
        const dibujo_t &v = vistas[i];
        fputs("1\r\n", fichero);
        // Only the first view carries the bar table. The others, and the first when there is no
        // table or it fails, get the "0" of a drawing without quantities.
        if (i != 0 || !conTabla ||
            !contgrup_tabla_barras(dirBase, nombreObra, NULL, v.base, referencia.c_str(), fichero, tablas, numTabla,
                                   baseTablas, numBarras, static_cast<entrada_barra_t *>(barras), merma, NULL, NULL))
            cgcomun_sin_datos(fichero);
        cgcomun_graba_contorno(dirBase, nombreObra, v.base, fichero, CGCOMUN_CONTORNO_POLIGONO, 666);
        tpl_graba_linea(fichero, v.titulo.c_str(), TPL_MAX_NOMBRE_PARTE);
        cgcomun_graba_ruta(dirBase, nombreObra, v.base, fichero, NULL);
        fputs("0\r\n", fichero);
    }
    const std::string tituloCuadro = cgfam_texto(2152);
    for (const cuadro_t &c : cuadros) {
        char ruta[VELK_MAX_PATH] = "";
        vplan_nombre_fichero_plano(dirBase, nombreObra, c.base, ruta);
        // The slot receives the path and draws the table itself; this comes before the entry,
        // whose contour depends on the plot file.
        fnc->escal_cuadro_escaleras(c.tipo, o, o->con_tabla_medi, ruta);
        cgfam_graba_dibujo(dirBase, nombreObra, c.base, fichero, CGCOMUN_CONTORNO_RECTANGULO, 666,
                           cad_formato_texto("%s %s", tituloCuadro.c_str(), c.id));
    }
    if (conResumen) {
        const std::string t1 = cgfam_texto(1931), t2 = cgfam_texto(317);
        // The summary was already counted, so when it cannot be drawn an entry is still listed
        // under its name.
        if (!cgcomun_resumen_con_nombre(dirBase, nombreObra, baseResumen, fichero, t1.c_str(), referencia.c_str(),
                                        numBarras, static_cast<const entrada_barra_t *>(barras), merma, t2.c_str()))
            cgfam_graba_dibujo(dirBase, nombreObra, baseResumen, fichero, CGCOMUN_CONTORNO_RECTANGULO, 666, t2);
    }
    // Freed only here, because both the bar table of the first view and the summary read the list.
    cgcomun_libera_barras(&numBarras, &barras);
    if (detalles != NULL) ok = det_graba_detalles(fichero, detalles, &primero) && ok;
    cgcomun_fin_textos();
    return ok;
}
