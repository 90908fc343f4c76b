// cgrplaca.cpp - the supported slabs' plan (cgrplaca.h).
#define MODULO_FUENTE "cgrplaca (PLANOS)"
#include "cgrplaca.h"

#include <string>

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

// Writes one family of two drawing entries by running the same steps for side L and then side T.
// For each side the application draws the plan and hands back its bars, which feed both the
// quantity block and the steel summary before they are released. Names and flags are settled
// before the entry is opened, because the entry begins with its number of drawings. The two passes
// share baseTablas, set with the family header, and primero, which the details routine receives by
// address.
BOOL cgrplaca_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero, pl_familia_t *o,
                    int16_t con_cuadro, const columnas_tabla_t *tablas, lista_tablas_t *lista, int32_t numTabla,
                    const cajetin_plano_t *cajetin, const det_detalles_t *detalles, const fncPlacas_t *fnc)
{
    if (fichero == NULL || o == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    // A trial name only: plan 7 gives PLACAL07. Both sides use one letter, so a number that fits
    // for L also fits for T, and the loop builds base without testing the result.
    char prueba[16];
    if (fnc == NULL || fnc->plc_plano_losas_apoyadas == NULL ||
        !cgcomun_nombre(prueba, sizeof prueba, numPlano, "PLACA%c%02d", 'L', (int)numPlano))
        return cgfam_familia_vacia(fichero, cajetin, lista, "de losas apoyadas", numPlano);
    // Opened after the early returns, so that each path that reaches this call also reaches
    // cgcomun_fin_textos.
    cgcomun_inic_textos();
    int32_t baseTablas = 0;
    BOOL ok = tpl_graba_familia(fichero, 2, cajetin, lista, &baseTablas);
    BOOL primero = CIERTO;
    const std::string titulo = cgfam_texto(1919);
    const struct {
        char letra;
        int16_t lado;
        uint16_t referencia;
    } lados[2] = {{'L', 1, 1880}, {'T', 0, 1881}};
    for (const auto &l : lados) {
        const std::string nombreLado = cgfam_texto(l.referencia);
        char base[16], baseCuadro[16] = "", baseResumen[16] = "";
        cgcomun_nombre(base, sizeof base, numPlano, "PLACA%c%02d", l.letra, (int)numPlano);
        // Copies made anew for each side: the bar check receives their addresses and can change
        // them, and side T must start again from the plan's own options.
        int16_t conTabla = o->con_tabla_medi, conResumen = o->con_resumen_medi;
        int16_t numBarras = 0;
        void *barras = NULL;
        vplan_salida_t *sal = vplan_crea_plano(dirBase, nombreObra, base);
        if (sal != NULL) {
            fnc->plc_plano_losas_apoyadas(sal, o, l.lado, &numBarras, &barras, o->con_tabla_medi);
            vplan_cierra_salida(sal);
        }
        cgcomun_comprueba_barras(&numBarras, &barras, &conTabla, &conResumen, base);
        double merma = 0.;
        // The floors' waste is the second output, read only when the block or the summary will use
        // it.
        if (conTabla || conResumen) mermas_lee(NULL, &merma, NULL, NULL, NULL, NULL, NULL, NULL);
        // The name is built inside the condition, so a refused name drops the table and baseCuadro
        // is filled whenever conCuadro holds.
        const BOOL conCuadro = con_cuadro && fnc->plc_cuadro_losas_apoyadas != NULL &&
                               cgcomun_nombre(baseCuadro, sizeof baseCuadro, numPlano, "CPLAC%c%02d", l.letra,
                                              (int)numPlano);
        if (conResumen && !cgcomun_nombre(baseResumen, sizeof baseResumen, numPlano, "RMLA%c%02d", l.letra,
                                          (int)numPlano))
            conResumen = 0;
        // Must equal the drawings written below: plan, table, summary and two details make 1 + 1 +
        // 1 + 2 = 5. Changing conCuadro or conResumen after this point would put the list out of
        // step.
        const int32_t numDibujos = 1 + (conCuadro ? 1 : 0) + (conResumen ? 1 : 0) +
                                   (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
        const std::string tituloEntrada =
            cad_formato_texto("%s %s %d", titulo.c_str(), nombreLado.c_str(), (int)numPlano);
        ok = tpl_graba_dibujo(fichero, 0, numDibujos, tituloEntrada.c_str(), FALSO) && ok;
        // the side's plan with its block
        fputs("1\r\n", fichero);
        // A drawing holds, in this order, its data block, outline, title and plot path. When the
        // block is not wanted, or contgrup_tabla_barras returns false, cgcomun_sin_datos takes its
        // place so that the order is kept.
        if (!conTabla || !contgrup_tabla_barras(dirBase, nombreObra, NULL, base, nombreLado.c_str(), fichero, tablas,
                                                numTabla, baseTablas, numBarras,
                                                static_cast<entrada_barra_t *>(barras), merma, NULL, NULL))
            cgcomun_sin_datos(fichero);
        cgcomun_graba_contorno(dirBase, nombreObra, base, fichero, CGCOMUN_CONTORNO_POLIGONO, 666);
        tpl_graba_linea(fichero, cad_formato_texto("%s %d", titulo.c_str(), (int)numPlano).c_str(),
                        TPL_MAX_NOMBRE_PARTE);
        cgcomun_graba_ruta(dirBase, nombreObra, base, fichero, NULL);
        fputs("0\r\n", fichero);
        if (conCuadro) {
            char ruta[VELK_MAX_PATH] = "";
            vplan_nombre_fichero_plano(dirBase, nombreObra, baseCuadro, ruta);
            double ancho = 0., alto = 0.;
            fnc->plc_cuadro_losas_apoyadas(o, nombreLado.c_str(), nombreObra, ruta, &ancho, &alto);
            const std::string t = cad_formato_texto("%s %s", cgfam_texto(1920).c_str(), nombreLado.c_str());
            // Both sizes must be above 0 to be written as the rectangle: 12.5 by 0 goes to the
            // other branch, which works from the plot name. Either way one drawing is written, as
            // counted.
            if (ancho > 0. && alto > 0.) {
                fputs("1\r\n", fichero);
                cgcomun_sin_datos(fichero);
                tpl_graba_rectangulo(fichero, ancho, alto);
                tpl_graba_linea(fichero, t.c_str(), TPL_MAX_NOMBRE_PARTE);
                cgcomun_graba_ruta(dirBase, nombreObra, baseCuadro, fichero, NULL);
                fputs("0\r\n", fichero);
            } else {
                cgfam_graba_dibujo(dirBase, nombreObra, baseCuadro, fichero, CGCOMUN_CONTORNO_RECTANGULO, 555, t);
            }
        }
        if (conResumen) {
            const std::string t = cad_formato_texto("%s %s", cgfam_texto(1921).c_str(), nombreLado.c_str());
            // A summary that returns false is still entered as a drawing under the same name and
            // title, since the entry has already counted it.
            if (!cgcomun_resumen_con_nombre(dirBase, nombreObra, baseResumen, fichero, nombreLado.c_str(), NULL,
                                            numBarras, static_cast<const entrada_barra_t *>(barras), merma, t.c_str()))
                cgfam_graba_dibujo(dirBase, nombreObra, baseResumen, fichero, CGCOMUN_CONTORNO_RECTANGULO, 555, t);
        }
        // The summary is the last reader of barras, so the bars are released here, within the pass
        // that obtained them.
        cgcomun_libera_barras(&numBarras, &barras);
        if (detalles != NULL) ok = det_graba_detalles(fichero, detalles, &primero) && ok;
    }
    cgcomun_fin_textos();
    return ok;
}
