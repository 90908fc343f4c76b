// cgpunzo.cpp - the punching reinforcement plan (cgpunzo.h).
#define MODULO_FUENTE "cgpunzo (PLANOS)"
#include "cgpunzo.h"

#include <string>
#include <vector>

#include "cgcomun.h"
#include "medfilas.h"
#include "medv.h"
#include "mermas.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"

namespace {

std::string texto_entorno(uint16_t n)
{
    char *t = msg_copia_texto_entorno(n, 0);
    std::string r = t != NULL ? t : "";
    if (t != NULL) cad_libera(t);
    return r;
}

struct cuadro_t {
    int16_t tipo;
    const char *id;
    char base[16];
};

// One drawing: "1", no data, its contour, title and path, "0".
void graba_dibujo(const char *dirBase, const char *nombreObra, const char *base, FILE *f, int16_t tipoContorno,
                  int32_t valor, const std::string &titulo)
{
    fputs("1\r\n", f);
    cgcomun_sin_datos(f);
    cgcomun_graba_contorno(dirBase, nombreObra, base, f, tipoContorno, valor);
    tpl_graba_linea(f, titulo.c_str(), TPL_MAX_NOMBRE_PARTE);
    cgcomun_graba_ruta(dirBase, nombreObra, base, f, NULL);
    fputs("0\r\n", f);
}

}   // namespace

BOOL cgpunzo_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                   pl_punzo_t *datosPlano, int16_t con_cuadro, const columnas_tabla_t *tablas, lista_tablas_t *lista,
                   int32_t numTabla, const cajetin_plano_t *cajetin, const det_detalles_t *detalles,
                   const fncPunzo_t *fncPunzo)
{
    if (fichero == NULL || datosPlano == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    int32_t baseTablas = 0;
    char base[16];
    if (fncPunzo == NULL || fncPunzo->punzo_plano_punzo == NULL) {
        aviso_interno("El plano de punzonamiento %d no est\xA0 disponible en este programa", FALSO, (int)numPlano);
        return tpl_graba_familia(fichero, 0, cajetin, lista, &baseTablas);
    }
    if (!cgcomun_nombre(base, sizeof base, numPlano, "PUNZO%02d", (int)numPlano))
        return tpl_graba_familia(fichero, 0, cajetin, lista, &baseTablas);
    cgcomun_inic_textos();
    const std::string referencia = texto_entorno(2035);
    int16_t conTabla = datosPlano->con_tabla_medi, conResumen = datosPlano->con_resumen_medi;

    // the plan
    int16_t numBarras = 0;
    void *barras = NULL;
    vplan_salida_t *sal = vplan_crea_plano(dirBase, nombreObra, base);
    if (sal == NULL) {
        cgcomun_fin_textos();
        return tpl_graba_familia(fichero, 0, cajetin, lista, &baseTablas);
    }
    fncPunzo->punzo_plano_punzo(sal, datosPlano, &numBarras, &barras, conTabla);
    vplan_cierra_salida(sal);
    cgcomun_comprueba_barras(&numBarras, &barras, &conTabla, &conResumen, base);
    double merma = 0.;
    if (conTabla || conResumen) mermas_lee(NULL, NULL, NULL, NULL, NULL, NULL, NULL, &merma);

    // the tables offered, in the order drawn
    const auto hay = [&](int16_t t) {
        return fncPunzo->punzo_hay_cuadro_punzo != NULL && fncPunzo->punzo_cuadro_punzo != NULL &&
               fncPunzo->punzo_hay_cuadro_punzo(t) != 0;
    };
    std::vector<cuadro_t> cuadros;
    const auto ofrece = [&](int16_t t, const char *id, BOOL pedido) {
        cuadro_t c = {t, id, ""};
        if (pedido && hay(t) && cgcomun_nombre(c.base, sizeof c.base, numPlano, "CPZ%s%02d", id, (int)numPlano))
            cuadros.push_back(c);
    };
    ofrece(0, "LEY", con_cuadro != 0);
    const size_t numLeyenda = cuadros.size();
    for (const auto &[t, id] : std::vector<std::pair<int16_t, const char *>>{{1, "DAE"}, {5, "LBP"}, {2, "DAC"}, {3, "DAV"}})
        ofrece(t, id, datosPlano->con_detalle_armadura != 0);
    ofrece(4, "CUA", datosPlano->con_cuadro_de_armaduras != 0);
    char baseResumen[16] = "";
    if (conResumen && !cgcomun_nombre(baseResumen, sizeof baseResumen, numPlano, "RMPZ%02d", (int)numPlano))
        conResumen = 0;

    BOOL primero = CIERTO;
    const int32_t numDibujos = 1 + (int32_t)cuadros.size() + (conResumen ? 1 : 0) +
                               (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
    BOOL ok = tpl_graba_familia(fichero, 1, cajetin, lista, &baseTablas);
    const std::string titulo = cad_formato_texto("%s %d", referencia.c_str(), (int)numPlano);
    ok = tpl_graba_dibujo(fichero, 0, numDibujos, titulo.c_str(), FALSO) && ok;

    // the plan's drawing with its quantity block
    fputs("1\r\n", fichero);
    if (!conTabla || !contgrup_tabla_barras(dirBase, nombreObra, NULL, base, referencia.c_str(), fichero, tablas,
                                            numTabla, baseTablas, numBarras,
                                            static_cast<entrada_barra_t *>(barras), merma, NULL, NULL))
        cgcomun_sin_datos(fichero);
    cgcomun_graba_contorno(dirBase, nombreObra, base, fichero, CGCOMUN_CONTORNO_POLIGONO, 666);
    tpl_graba_linea(fichero, titulo.c_str(), TPL_MAX_NOMBRE_PARTE);
    cgcomun_graba_ruta(dirBase, nombreObra, base, fichero, NULL);
    fputs("0\r\n", fichero);

    const std::string tituloCuadro = texto_entorno(2110);
    const auto dibuja_cuadro = [&](const cuadro_t &c) {
        char ruta[VELK_MAX_PATH] = "";
        vplan_nombre_fichero_plano(dirBase, nombreObra, c.base, ruta);
        fncPunzo->punzo_cuadro_punzo(c.tipo, datosPlano, ruta);
        graba_dibujo(dirBase, nombreObra, c.base, fichero, CGCOMUN_CONTORNO_RECTANGULO, 555,
                     cad_formato_texto("%s %s", tituloCuadro.c_str(), c.id));
    };
    for (size_t i = 0; i < numLeyenda; i++) dibuja_cuadro(cuadros[i]);
    if (conResumen) {
        const std::string t1 = texto_entorno(2036), t2 = texto_entorno(2112);
        if (!cgcomun_resumen_con_nombre(dirBase, nombreObra, baseResumen, fichero, t1.c_str(), referencia.c_str(),
                                        numBarras, static_cast<const entrada_barra_t *>(barras), merma, t2.c_str())) {
            // announced: keep the entry's count with an empty drawing
            graba_dibujo(dirBase, nombreObra, baseResumen, fichero, CGCOMUN_CONTORNO_RECTANGULO, 555, t2);
        }
    }
    cgcomun_libera_barras(&numBarras, &barras);
    for (size_t i = numLeyenda; i < cuadros.size(); i++) dibuja_cuadro(cuadros[i]);
    if (detalles != NULL) ok = det_graba_detalles(fichero, detalles, &primero) && ok;
    cgcomun_fin_textos();
    return ok;
}
