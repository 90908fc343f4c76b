// cgfamilia.cpp - the shape of the families with bars (cgfamilia.h).
#define MODULO_FUENTE "cgfamilia (PLANOS)"
#include "cgfamilia.h"

#include <string>
#include <vector>

#include "cgcomun.h"
#include "medfilas.h"
#include "medv.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"

// Turns a filled cgfam_desc_t into one family of the plan list. cgfam_plano_con_barras names the
// plan, opens a plot channel, lets the descriptor's plano slot draw into it and keeps the bars
// that slot hands back. Those bars feed the quantity block and the steel summary, and are released
// once the summary is done. Which tables and summary take part is settled before the entry is
// written, because the entry states its number of drawings ahead of them. Texts are opened after
// the plan is named and closed on the exits that follow.
std::string cgfam_texto(uint16_t n)
{
    char *t = msg_copia_texto_entorno(n, 0);
    std::string r = t != NULL ? t : "";
    if (t != NULL) cad_libera(t);
    return r;
}

// Callers write the plot file of base first, since the contour is taken from that drawing. The
// title is passed with TPL_MAX_NOMBRE_PARTE as its limit.
void cgfam_graba_dibujo(const char *dirBase, const char *nombreObra, const char *base, FILE *f, int16_t tipoContorno,
                  int32_t valor, const std::string &titulo)
{
    fputs("1\r\n", f);
    cgcomun_sin_datos(f);
    cgcomun_graba_contorno(dirBase, nombreObra, base, f, tipoContorno, valor);
    tpl_graba_linea(f, titulo.c_str(), TPL_MAX_NOMBRE_PARTE);
    cgcomun_graba_ruta(dirBase, nombreObra, base, f, NULL);
    fputs("0\r\n", f);
}

namespace {

// One accepted table. The id is borrowed from the descriptor's entry, while base holds the table's
// own file name, so each name outlives the loop that formed it.
struct cuadro_t {
    int16_t tipo;
    const char *id;
    char base[16];
};

}   // namespace

// The result tells whether the empty list was written, not whether a plan exists, so a caller can
// return it directly as its own. A null plano is replaced by an empty text because it goes to a
// %s.
BOOL cgfam_familia_vacia(FILE *fichero, const cajetin_plano_t *cajetin, lista_tablas_t *lista, const char *plano,
                         int32_t numPlano)
{
    aviso_interno("El plano %s %d no est\xA0 disponible en este programa", FALSO, plano != NULL ? plano : "",
                  (int)numPlano);
    int32_t base = 0;
    return tpl_graba_familia(fichero, 0, cajetin, lista, &base);
}

BOOL cgfam_plano_con_barras(cgfam_desc_t &d)
{
    FILE *fichero = d.fichero;
    const char *dirBase = d.dirBase, *nombreObra = d.nombreObra;
    const int32_t numPlano = d.numPlano;
    int32_t baseTablas = 0;
    char base[16];
    if (fichero == NULL || !d.plano) {
        ERROR_INTERNO();
        return FALSO;
    }
    // A refused name leaves before cgcomun_inic_textos, so this exit has no texts to close, unlike
    // the one for a channel that cannot be made.
    if (!cgcomun_nombre(base, sizeof base, numPlano, d.formatoPlano, (int)numPlano))
        return tpl_graba_familia(fichero, 0, d.cajetin, d.lista, &baseTablas);
    cgcomun_inic_textos();
    const std::string referencia = cgfam_texto(d.textoReferencia);
    // Copies, because cgcomun_comprueba_barras receives their addresses and can change them; from
    // there on these decide, not the descriptor.
    int16_t conTabla = d.conTabla, conResumen = d.conResumen;

    // the plan
    int16_t numBarras = 0;
    void *barras = NULL;
    vplan_salida_t *sal = vplan_crea_plano(dirBase, nombreObra, base);
    if (sal == NULL) {
        cgcomun_fin_textos();
        return tpl_graba_familia(fichero, 0, d.cajetin, d.lista, &baseTablas);
    }
    d.plano(sal, &numBarras, &barras);
    vplan_cierra_salida(sal);
    cgcomun_comprueba_barras(&numBarras, &barras, &conTabla, &conResumen, base);
    const double merma = (conTabla || conResumen) && d.merma ? d.merma() : 0.;

    // the tables offered, in the order drawn
    std::vector<cuadro_t> cuadros;
    size_t numLeyenda = 0;
    for (const cgfam_cuadro_t &c : d.cuadros) {
        cuadro_t k = {c.tipo, c.id, ""};
        // The tests run left to right: a name is formed only for a table both asked for and
        // offered, and a missing hay slot offers none.
        if (c.pedido && d.hay && d.hay(c.tipo) &&
            cgcomun_nombre(k.base, sizeof k.base, numPlano, d.formatoCuadro, c.id, (int)numPlano)) {
            cuadros.push_back(k);
            // Marks the end of the part drawn before the summary. With kinds 0, 1 and 3 accepted
            // it is 1: the legend goes before the summary, the other two after. Without a legend
            // it stays 0 and all the tables follow the summary.
            if (c.tipo == 0) numLeyenda = cuadros.size();
        }
    }
    char baseResumen[16] = "";
    if (conResumen && !cgcomun_nombre(baseResumen, sizeof baseResumen, numPlano, d.formatoResumen, (int)numPlano))
        conResumen = 0;

    BOOL primero = CIERTO;
    // This must equal the drawings written below. A plan with three tables, a summary and two
    // details gives 1 + 3 + 1 + 2 = 7, so whatever is counted here has to be written even if its
    // content fails.
    const int32_t numDibujos = 1 + (int32_t)cuadros.size() + (conResumen ? 1 : 0) +
                               (d.detalles != NULL ? det_num_detalles(d.detalles, primero) : 0);
    BOOL ok = tpl_graba_familia(fichero, 1, d.cajetin, d.lista, &baseTablas);
    const std::string titulo = cad_formato_texto("%s %d", cgfam_texto(d.textoTitulo).c_str(), (int)numPlano);
    ok = tpl_graba_dibujo(fichero, 0, numDibujos, titulo.c_str(), FALSO) && ok;

    // the plan's drawing with its quantity block
    fputs("1\r\n", fichero);
    // When no table is wanted or the quantity block cannot be made, the no-data mark takes its
    // place, so the drawing keeps its shape.
    if (!conTabla || !contgrup_tabla_barras(dirBase, nombreObra, NULL, base, referencia.c_str(), fichero, d.tablas,
                                            d.numTabla, baseTablas, numBarras,
                                            static_cast<entrada_barra_t *>(barras), merma, NULL, NULL))
        cgcomun_sin_datos(fichero);
    cgcomun_graba_contorno(dirBase, nombreObra, base, fichero, CGCOMUN_CONTORNO_POLIGONO, 666);
    tpl_graba_linea(fichero, titulo.c_str(), TPL_MAX_NOMBRE_PARTE);
    cgcomun_graba_ruta(dirBase, nombreObra, base, fichero, NULL);
    fputs("0\r\n", fichero);

    const std::string tituloCuadro = cgfam_texto(d.textoCuadro);
    const auto dibuja_cuadro = [&](const cuadro_t &c) {
        char ruta[VELK_MAX_PATH] = "";
        vplan_nombre_fichero_plano(dirBase, nombreObra, c.base, ruta);
        // The table's plot is produced before its drawing is recorded, as the contour needs it.
        // Both forms of destination are handed over, the base name and the full path, and each
        // builder uses the one its application slot expects.
        if (d.cuadro) d.cuadro(c.tipo, c.base, ruta);
        cgfam_graba_dibujo(dirBase, nombreObra, c.base, fichero, CGCOMUN_CONTORNO_RECTANGULO, d.valorCuadro,
                     cad_formato_texto("%s %s", tituloCuadro.c_str(), c.id));
    };
    for (size_t i = 0; i < numLeyenda; i++) dibuja_cuadro(cuadros[i]);
    if (conResumen) {
        const std::string t1 = cgfam_texto(d.textoResumen), t2 = cgfam_texto(d.textoTituloResumen);
        if (!cgcomun_resumen_con_nombre(dirBase, nombreObra, baseResumen, fichero, t1.c_str(), referencia.c_str(),
                                        numBarras, static_cast<const entrada_barra_t *>(barras), merma, t2.c_str())) {
            // announced: keep the entry's count with an empty drawing
            cgfam_graba_dibujo(dirBase, nombreObra, baseResumen, fichero, CGCOMUN_CONTORNO_RECTANGULO, d.valorCuadro, t2);
        }
    }
    // The summary is the last reader of the bars; the remaining tables and the details don't need
    // them.
    cgcomun_libera_barras(&numBarras, &barras);
    for (size_t i = numLeyenda; i < cuadros.size(); i++) dibuja_cuadro(cuadros[i]);
    if (d.detalles != NULL) ok = det_graba_detalles(fichero, d.detalles, &primero) && ok;
    cgcomun_fin_textos();
    return ok;
}
