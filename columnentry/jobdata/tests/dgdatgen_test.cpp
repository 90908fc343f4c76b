// Tests of the general data of a job driven item by item: a new job named
// and refused at the end check, an existing job edited in place without a
// cancel, the codes change of a calculated job, the steel of every use,
// the concretes per floor and their range text, the buckling coefficients,
// the codes dialog and the duct job data.
#include "dgdatgen.h"

#include <gtest/gtest.h>

#include "tablas.h"
#include "tabrec.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "convers.h"
#include "asigcce.h"
#include "ayuda.h"
#include "datmater.h"
#include "dgcgrupo.h"
#include "dgmatpl.h"
#include "dgnorma.h"
#include "dlgextns.h"
#include "dgopcond.h"
#include "bmpmmn.h"
#include "bucledlg.h"
#include "dlgevt.h"
#include "dxcolor.h"
#include "grafmat.h"
#include "listaitm.h"
#include "obcmb.h"
#include "guion.h"
#include "acero.h"
#include "plat_dibujo.h"
#include "sechorm.h"
#include "obra.h"
#include "obramat.h"
#include "opmurfab.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "popupitm.h"
#include "prueba_grupos_obra.h"
#include "sismotab.h"
#include "utilbmp.h"
#include "velkspy.h"
#include "velkstr.h"
#include "prueba_pixel_dialogo.h"

namespace {

const char *const CARPETA = "\\usr\\VELK\\Q8W\\DATOS";

class DatosGenerales : public PruebaGuion {
protected:
    void SetUp() override
    {
        PruebaGuion::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
        dgdatgen_pon_observador(guion_responde);
        dgnorma_pon_observador(guion_responde);
        dgmatpl_pon_observador(guion_responde);
        dgopcond_pon_observador(guion_responde);
        conv_carga_textos();   // the stress unit of the graph labels
        // one group of every combination type in the library of the new
        // job's hypotheses: each chosen at once, so the end check passes
        for (int tipo : {CMB_HORMIGON, CMB_ACERO_CON, CMB_ACERO_LAM, CMB_DESPLAZAM, CMB_CIMENTACT})
            for (const char *clave : {"11000000", "11400000"}) prueba_grupos_cmb(tipo, 1, clave);
        obra_crea(&o, CIERTO, FALSO);
        dgc_pon_observador(guion_responde);
    }
    void TearDown() override
    {
        dgdatgen_pon_observador(nullptr);
        dgc_pon_observador(nullptr);
        dgnorma_pon_observador(nullptr);
        dgmatpl_pon_observador(nullptr);
        dgopcond_pon_observador(nullptr);
        conv_libera_textos();
        obra_libera(&o);
        PruebaGuion::TearDown();
    }
    // A named job of n floors.
    void existente(uint16_t plantas)
    {
        for (uint16_t p = 0; p < plantas; p++) prueba_grupo_de_plantas(&o, 1);
        o.nombre = cad_duplica("\\usr\\VELK\\Q8W\\DATOS\\CASA.Q8E");
        o.titulo_1 = cad_duplica("Casa");
    }
    static std::string texto(qdlog d, int16_t id)
    {
        const char *t = dlg_GetTextoItem(dlg_GetItem(d, id));
        return t != nullptr ? t : "";
    }
    static void elige(qdlog d, int16_t id, int16_t entrada)
    {
        pop_SetSeleccion(d, id, entrada);
        qitem it = dlg_GetItem(d, id);
        it->func(d, it, nullptr);
    }
    static void pulsa(qdlog d, int16_t id)
    {
        qitem it = dlg_GetItem(d, id);
        it->func(d, it, nullptr);
    }
    obra_t o;
};

// A new job: the name upper-cased without its trailing blanks and copied
// to the empty first title; a point, the open job's path and empty titles
// refused with their texts, the dialog staying open with the edits.
TEST_F(DatosGenerales, ObraNuevaNombradaYRechazos)
{
    std::vector<std::string> avisos;
    bool cancelar_visible = false;
    std::string titulo_mostrado;
    vdefObra.nombre = cad_duplica("\\usr\\VELK\\Q8W\\DATOS\\ABIERTA.Q8E");
    guion({[&](qdlog d) {
               cancelar_visible = dlg_ItemVisible(dlg_GetItem(d, 0));
               teclea(d, dlg_GetItem(d, 5), "a.b");
               EXPECT_EQ(dlg_TerminaDlog(1), 0);   // #1655#
               teclea(d, dlg_GetItem(d, 5), "abierta");
               EXPECT_EQ(dlg_TerminaDlog(1), 0);   // #1759#
               teclea(d, dlg_GetItem(d, 6), "");
               teclea(d, dlg_GetItem(d, 5), "casa  ");
               titulo_mostrado = texto(d, 6);      // the empty title took the name
               teclea(d, dlg_GetItem(d, 6), "");
               EXPECT_EQ(dlg_TerminaDlog(1), 0);   // both titles empty: 279
               teclea(d, dlg_GetItem(d, 6), "Casa de campo");
               EXPECT_EQ(dlg_TerminaDlog(1), 1);
           },
           aviso(&avisos), aviso(&avisos), aviso(&avisos)});
    EXPECT_EQ(dgdatgen_datos_generales(&o, CARPETA), 1);
    cad_libera(vdefObra.nombre);
    vdefObra.nombre = nullptr;
    EXPECT_TRUE(cancelar_visible);
    EXPECT_EQ(titulo_mostrado, "CASA");
    EXPECT_STREQ(o.nombre, "CASA");
    EXPECT_STREQ(o.titulo_1, "Casa de campo");
    EXPECT_STREQ(o.titulo_2, "");
    ASSERT_EQ(avisos.size(), 3u);
    EXPECT_NE(avisos[0].find("punto"), std::string::npos) << avisos[0];
    EXPECT_NE(avisos[1].find("ABIERTA"), std::string::npos) << avisos[1];
    EXPECT_EQ(avisos[2], msg_texto(EP_RECURSOS, 279));
}

// An empty name refuses with 278; a cancelled new job leaves its three
// texts NULL.
TEST_F(DatosGenerales, ObraNuevaSinNombreYCancelada)
{
    std::vector<std::string> avisos;
    guion({[&](qdlog) {
               EXPECT_EQ(dlg_TerminaDlog(1), 0);
               EXPECT_EQ(dlg_TerminaDlog(0), 1);
           },
           aviso(&avisos)});
    EXPECT_EQ(dgdatgen_datos_generales(&o, CARPETA), 0);
    EXPECT_EQ(o.nombre, nullptr);
    EXPECT_EQ(o.titulo_1, nullptr);
    EXPECT_EQ(o.titulo_2, nullptr);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], msg_texto(EP_RECURSOS, 278));
}

// An existing job: no cancel button, Escape ignored, every edit in the job
// at once and its path whole again afterwards; with no real change the
// calculation stays.
TEST_F(DatosGenerales, ObraExistenteSinCancelar)
{
    existente(1);
    bool cancelar_visible = true;
    std::string nombre_mostrado;
    guion({[&](qdlog d) {
        cancelar_visible = dlg_ItemVisible(dlg_GetItem(d, 0));
        nombre_mostrado = texto(d, 50);
        EXPECT_EQ(dlg_TerminaDlog(0), 0);   // Escape: nothing
        teclea(d, dlg_GetItem(d, 7), "Segundo");
        elige(d, 11, (int16_t)o.horm_forjados.indice);   // the same concrete: no change
        EXPECT_EQ(dlg_TerminaDlog(1), 1);
    }});
    const int antes = prueba_descalculos;
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_FALSE(cancelar_visible);
    EXPECT_EQ(nombre_mostrado, "CASA");
    EXPECT_STREQ(o.nombre, "\\usr\\VELK\\Q8W\\DATOS\\CASA.Q8E");
    EXPECT_STREQ(o.titulo_2, "Segundo");
    EXPECT_EQ(prueba_descalculos, antes);
}

// A path with no extension, or longer than the folder buffer, is refused
// with a message and never split into a fixed buffer.
TEST_F(DatosGenerales, RutasQueNoCabenSeRechazan)
{
    for (const std::string &ruta : {std::string("\\usr\\VELK\\Q8W\\DATOS\\CASA"),
                                    "\\usr\\" + std::string(300, 'A') + "\\CASA.Q8E"}) {
        obra_libera(&o);
        obra_crea(&o, CIERTO, FALSO);
        o.nombre = cad_duplica(ruta.c_str());
        o.titulo_1 = cad_duplica("Casa");
        std::vector<std::string> avisos;
        guion({aviso(&avisos)});
        EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 0) << ruta;
        EXPECT_EQ(std::string(o.nombre), ruta);
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_NE(avisos[0].find("No se pueden editar"), std::string::npos) << avisos[0];
    }
}

// Only a real change drops the calculation of an accepted dialog: the
// same concrete chosen again keeps it; another one warns (#219#) and drops
// it.
TEST_F(DatosGenerales, UnCambioRealQuitaElCalculo)
{
    existente(0);
    o.calculada = CIERTO;
    o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    const uint16_t actual = o.horm_forjados.indice;
    guion({[&](qdlog d) {
        elige(d, 11, (int16_t)actual);
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_TRUE(o.calculada);
    std::vector<std::string> avisos;
    guion({[&](qdlog d) {
               elige(d, 11, (int16_t)(actual == 0 ? 1 : 0));
               dlg_TerminaDlog(1);
           },
           aviso(&avisos)});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_FALSE(o.calculada);
    EXPECT_EQ(o.calcCim, nullptr);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], msg_texto(EP_RECURSOS, 219));
    EXPECT_STREQ(o.nombre, "\\usr\\VELK\\Q8W\\DATOS\\CASA.Q8E");
}

// Item 18 sets every reinforcing steel of the job, the beam series of both
// kinds included; a real change drops the calculation once accepted.
TEST_F(DatosGenerales, ElAceroDeTodosLosUsos)
{
    existente(2);
    obra_pon_descripcion_serie(&o.datosRes.VigasNormales, 0, "S0");
    // a second series of ordinary beams
    lista_series_vigas_t &l = o.datosRes.VigasNormales;
    ASSERT_GE(DatMater.numAceros, 2);
    const uint16_t otro = (uint16_t)(o.acero_barras_pilares.indice == 0 ? 1 : 0);
    // tables that claim a bar series no steel has must be rebuilt by the choice
    ASSERT_NE(o.datosRes.tablaLosasSup, nullptr);
    ASSERT_NE(l.serie[0].tabla[SV_TABLA_INF], nullptr);
    tabla_pon_series(o.datosRes.tablaLosasSup, 999, 0);
    tabla_pon_series(l.serie[0].tabla[SV_TABLA_INF], 999, 0);
    guion({[&](qdlog d) {
        EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, 18)));
        elige(d, 18, (int16_t)otro);
        EXPECT_EQ(dlg_TerminaDlog(1), 1);
    }});
    o.calculada = FALSO;
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    const material_t *todos[] = {&o.acero_barras_pilares, &o.acero_estr_pilares, &o.acero_inf_losas,
                                 &o.acero_sup_losas, &o.acero_punzonamiento, &o.acero_inf_losas_cimentacion,
                                 &o.acero_sup_losas_cimentacion, &o.acero_punzonamiento_cimentacion,
                                 &o.acero_inf_forjados, &o.acero_sup_forjados};
    for (const material_t *m : todos) {
        EXPECT_EQ(m->indice, otro);
        EXPECT_STREQ(m->nombre, DatMater.acero[otro].nombre);
    }
    for (lista_series_vigas_t *lista : {&l, &o.datosRes.VigasCimentacion})
        for (uint16_t s = 0; s < lista->numSeries; s++) {
            const serie_vigas_t &sv = lista->serie[s];
            for (const material_t *m : {&sv.acero_pos_vigas, &sv.acero_neg_vigas, &sv.acero_montaje_vigas,
                                        &sv.acero_alma_vigas, &sv.acero_estr_vigas})
                EXPECT_EQ(m->indice, otro);
        }
    ASSERT_NE(o.datosRes.tablaLosasSup, nullptr);
    EXPECT_EQ(tab_serie(o.datosRes.tablaLosasSup), o.acero_sup_losas.serie);
    ASSERT_NE(l.serie[0].tabla[SV_TABLA_INF], nullptr);
    EXPECT_EQ(tab_serie(l.serie[0].tabla[SV_TABLA_INF]), l.serie[0].acero_pos_vigas.serie);
}

// Uses with different steels show the range text instead of the popup, as
// does a steel usable in no column (its position would be -1).
TEST_F(DatosGenerales, AcerosDistintosMuestranElRango)
{
    existente(1);
    ASSERT_GE(DatMater.numAceros, 2);
    obra_cambia_material(&o.acero_sup_forjados, (uint16_t)(o.acero_barras_pilares.indice == 0 ? 1 : 0));
    std::string rango;
    bool popup = true;
    guion({[&](qdlog d) {
        popup = dlg_ItemVisible(dlg_GetItem(d, 18));
        rango = dlg_ItemVisible(dlg_GetItem(d, 19)) ? texto(d, 19) : "(oculto)";
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_FALSE(popup);
    const std::string esperado = std::string(DatMater.acero[0].nombre) + " " + msg_texto(EP_RECURSOS, 281) + " " +
                                 DatMater.acero[1].nombre;
    EXPECT_EQ(rango, esperado);
}

// A job whose steel has no bar usable in columns (another code, an older
// file) shows its name as the range, the popup hidden, never a position of
// -1 in the column steels.
TEST_F(DatosGenerales, AceroQueNoSirveParaPilares)
{
    existente(1);
    std::vector<int16_t> antes;
    for (uint16_t i = 0; i < DatMater.numSeries; i++)
        for (uint16_t k = 0; k < DatMater.serie[i].numDiams; k++) {
            antes.push_back(DatMater.serie[i].diam[k].utilizable_en_pilares);
            DatMater.serie[i].diam[k].utilizable_en_pilares = 0;
        }
    bool popup = true, tipos = true;
    std::string rango;
    guion({[&](qdlog d) {
        popup = dlg_ItemVisible(dlg_GetItem(d, 18));
        tipos = dlg_ItemVisible(dlg_GetItem(d, 44));
        rango = texto(d, 19);
        elige(d, 18, 0);   // no steel to choose: nothing changes
        dlg_TerminaDlog(1);
    }});
    const uint16_t acero = o.acero_barras_pilares.indice;
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    size_t n = 0;
    for (uint16_t i = 0; i < DatMater.numSeries; i++)
        for (uint16_t k = 0; k < DatMater.serie[i].numDiams; k++) DatMater.serie[i].diam[k].utilizable_en_pilares = antes[n++];
    EXPECT_FALSE(popup);
    EXPECT_FALSE(tipos);
    EXPECT_EQ(rango, std::string(DatMater.acero[acero].nombre) + " " + msg_texto(EP_RECURSOS, 281) + " " +
                         DatMater.acero[acero].nombre);
    EXPECT_EQ(o.acero_barras_pilares.indice, acero);
}

// The per-floor buckling buttons: shown from two floors on; the dialog
// (of steel columns for 42, on the job's floors) that gives the second
// floor another coefficient leaves the range text in place of the edits.
int s_coeficientes_tipo = -1;
int coeficientes_registrado(obra_t *, pilar_t *pilar, planta_t *plantas, uint16_t n, int tipo, BOOL visX, BOOL visY)
{
    s_coeficientes_tipo = pilar == nullptr && visX && visY ? tipo : -2;
    if (n >= 2) plantas[1].coefPilaresAcero[0] = 0.7;
    return 1;
}

TEST_F(DatosGenerales, CoeficientesDePandeoPorPlantas)
{
    existente(1);
    bool visible_una = true;
    guion({[&](qdlog d) {
        visible_una = dlg_ItemVisible(dlg_GetItem(d, 42));
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_FALSE(visible_una);

    prueba_grupo_de_plantas(&o, 1);
    for (uint16_t p = 0; p < 2; p++) o.planta[p].coefPilaresAcero[0] = o.planta[p].coefPilaresAcero[1] = 1.0;
    dgdatgen_registra_coeficientes(coeficientes_registrado);
    bool visible = false, edicion = true, rango = false;
    std::string texto_rango;
    guion({[&](qdlog d) {
               visible = dlg_ItemVisible(dlg_GetItem(d, 42));
               pulsa(d, 42);
               edicion = dlg_ItemVisible(dlg_GetItem(d, 39));
               rango = dlg_ItemVisible(dlg_GetItem(d, 41));
               texto_rango = texto(d, 41);
               dlg_TerminaDlog(1);
           }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    dgdatgen_registra_coeficientes(nullptr);
    EXPECT_TRUE(visible);
    EXPECT_EQ(s_coeficientes_tipo, DGDATGEN_PANDEO_METAL);
    EXPECT_FALSE(edicion);
    EXPECT_TRUE(rango);
    EXPECT_NE(texto_rango.find("0.70-1.00"), std::string::npos) << texto_rango;
}

// Buckling coefficients: 100 is refused and the stored value shown again;
// a value in range goes to every floor.
TEST_F(DatosGenerales, CoeficientesDePandeo)
{
    existente(3);
    for (uint16_t p = 0; p < 3; p++) o.planta[p].coefPilaresHorm[0] = o.planta[p].coefPilaresHorm[1] = 1.0;
    std::string tras_100, tras_25;
    guion({[&](qdlog d) {
        teclea(d, dlg_GetItem(d, 35), "100");
        tras_100 = texto(d, 35);
        teclea(d, dlg_GetItem(d, 35), "2.5");
        tras_25 = texto(d, 35);
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_EQ(tras_100, "1");   // the engine drops trailing zeros
    EXPECT_EQ(tras_25, "2.5");
    for (uint16_t p = 0; p < 3; p++) {
        EXPECT_DOUBLE_EQ(o.planta[p].coefPilaresHorm[0], 2.5);
        EXPECT_DOUBLE_EQ(o.planta[p].coefPilaresHorm[1], 1.0);
    }
}

// The codes: on a calculated job the change asks first; answered cancel,
// every code stays.  Accepted on a job not calculated, the concrete code
// changes and the codes text follows.
TEST_F(DatosGenerales, CambioDeNormas)
{
    existente(1);
    auto normas = [](int h) {
        return [h](qdlog d) {
            pop_SetSeleccion(d, 6, (int16_t)(h - 1));
            dlg_TerminaDlog(1);
        };
    };
    std::vector<std::string> cajas;
    o.calculada = CIERTO;
    guion({[&](qdlog d) {
               pulsa(d, 9);
               dlg_TerminaDlog(1);
           },
           normas(2), cancela()});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    o.calculada = FALSO;
    EXPECT_EQ(o.normaHorm, 1);

    std::string antes, despues;
    guion({[&](qdlog d) {
               antes = texto(d, 9);
               pulsa(d, 9);
               despues = texto(d, 9);
               dlg_TerminaDlog(1);
           },
           normas(2)});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_EQ(o.normaHorm, 2);
    EXPECT_NE(antes, despues);
    EXPECT_NE(despues.find("EH-91"), std::string::npos) << despues;
}

// Floors with different concretes show the range text; the per-floor
// dialog's cascade A, A, A, C with B chosen on the top row stops at C.
TEST_F(DatosGenerales, HormigonesPorPlantas)
{
    existente(4);
    ASSERT_GE(DatMater.numHorms, 3);
    // floors from the bottom: C, A, A, A
    obra_cambia_material(&o.planta[0].horm_pilares_y_pantallas, 2);
    for (uint16_t p = 1; p < 4; p++) obra_cambia_material(&o.planta[p].horm_pilares_y_pantallas, 0);
    std::string rango;
    bool popup = true;
    std::vector<std::string> filas, numeros;
    guion({[&](qdlog d) {
               popup = dlg_ItemVisible(dlg_GetItem(d, 13));
               rango = texto(d, 14);
               pulsa(d, 14);
               EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, 14)));   // still A..C after the cascade
               dlg_TerminaDlog(1);
           },
           [&](qdlog d) {
               for (int r = 0; r < dgmatpl_num_filas_visibles(); r++) {
                   filas.push_back(dgmatpl_texto_fila(r));
                   numeros.push_back(dgmatpl_numero_fila(r));
               }
               qitem pop = dlg_GetItem(d, 5);
               plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
               plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_RETURN, 0);
               pulsa(d, 21);
               filas.push_back(dgmatpl_texto_fila(0));
               filas.push_back(dgmatpl_texto_fila(1));
               filas.push_back(dgmatpl_texto_fila(3));
               dlg_TerminaDlog(1);
           }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(rango, std::string(DatMater.hormigon[0].nombre) + " " + msg_texto(EP_RECURSOS, 281) + " " +
                         DatMater.hormigon[2].nombre);
    const std::string A = DatMater.hormigon[0].nombre, B = DatMater.hormigon[1].nombre,
                      C = DatMater.hormigon[2].nombre;
    EXPECT_EQ(numeros, (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_EQ(filas, (std::vector<std::string>{A, "Idem", "Idem", C, B, "Idem", C}));
    EXPECT_EQ(o.planta[3].horm_pilares_y_pantallas.indice, 1);
    EXPECT_EQ(o.planta[2].horm_pilares_y_pantallas.indice, 1);
    EXPECT_EQ(o.planta[1].horm_pilares_y_pantallas.indice, 1);
    EXPECT_EQ(o.planta[0].horm_pilares_y_pantallas.indice, 2);
    EXPECT_STREQ(o.planta[3].horm_pilares_y_pantallas.nombre, B.c_str());
}

// Twenty floors scroll in pages of 14, the "Idem" rule kept on the screen's
// rows; the walls' variant has title 1714; a cancel changes nothing.
TEST_F(DatosGenerales, VeintePlantasEnPaginasDeCatorce)
{
    existente(20);
    for (uint16_t p = 0; p < 20; p++) obra_cambia_material(&o.planta[p].horm_adicional, p < 10 ? 0 : 1);
    std::string titulo;
    std::vector<std::string> primera, segunda;
    bool barra = false;
    guion({[&](qdlog d) {
        barra = dlg_ItemVisible(dlg_GetItem(d, 3));
        titulo = d->titulo != nullptr ? d->titulo : "";
        for (int r = 0; r < dgmatpl_num_filas_visibles(); r++) primera.push_back(dgmatpl_numero_fila(r));
        qitem b = dlg_GetItem(d, 3);
        scr_SetPosicion(d, b, 6);
        b->func(d, b, nullptr);
        for (int r = 0; r < dgmatpl_num_filas_visibles(); r++)
            segunda.push_back(std::string(dgmatpl_numero_fila(r)) + " " + dgmatpl_texto_fila(r));
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(dgmatpl_materiales_plantas(&o, FALSO), 0);
    EXPECT_TRUE(barra);
    EXPECT_EQ(titulo, "#1714#");
    ASSERT_EQ(primera.size(), 14u);
    EXPECT_EQ(primera.front(), "20");
    EXPECT_EQ(primera.back(), "7");
    ASSERT_EQ(segunda.size(), 14u);
    const std::string A = DatMater.hormigon[0].nombre, B = DatMater.hormigon[1].nombre;
    // floors 14 .. 1: 14 to 11 take B, 10 to 1 take A
    EXPECT_EQ(segunda[0], "14 " + B);
    EXPECT_EQ(segunda[1], "13 Idem");
    EXPECT_EQ(segunda[4], "10 " + A);
    EXPECT_EQ(segunda[13], "1 Idem");
    EXPECT_EQ(o.planta[19].horm_adicional.indice, 1);
}

// The range text by hand: long names; over the limit the short names; still
// over, half the excess off the end of each.
TEST_F(DatosGenerales, TextoDeRango)
{
    ASSERT_GE(DatMater.numHorms, 2);
    char *const nombre0 = DatMater.hormigon[0].nombre, *const nombre1 = DatMater.hormigon[1].nombre;
    char *const texto0 = DatMater.hormigon[0].texto, *const texto1 = DatMater.hormigon[1].texto;
    struct Caso {
        const char *n0, *n1, *t0, *t1;
        int limite;
        const char *esperado;
    } casos[] = {
        {"HA-25", "HA-30", "x", "y", 25, "HA-25 a HA-30"},
        // 12 + 12 + 1 + 2 = 27 > 25: the short names fit
        {"HORMIGON-025", "HORMIGON-030", "H25", "H30", 25, "H25 a H30"},
        // short names 14 + 14 + 3 = 31: 6 over, 3 off each
        {"HORMIGON-0000025", "HORMIGON-0000030", "HORMIGONCORTO1", "HORMIGONCORTO2", 25, "HORMIGONCOR a HORMIGONCOR"},
        // 14 + 15 + 3 = 32, 7 over: 3 off each (integer half)
        {"HORMIGON-0000025", "HORMIGON-0000030", "HORMIGONCORTO1", "HORMIGONCORTO22", 25,
         "HORMIGONCOR a HORMIGONCORT"},
    };
    for (const Caso &c : casos) {
        DatMater.hormigon[0].nombre = const_cast<char *>(c.n0);
        DatMater.hormigon[1].nombre = const_cast<char *>(c.n1);
        DatMater.hormigon[0].texto = const_cast<char *>(c.t0);
        DatMater.hormigon[1].texto = const_cast<char *>(c.t1);
        char *t = dgdatgen_texto_rango(FALSO, 0, 1, "a", c.limite);
        EXPECT_STREQ(t, c.esperado) << c.n0;
        cad_libera(t);
    }
    DatMater.hormigon[0].nombre = nombre0;
    DatMater.hormigon[1].nombre = nombre1;
    DatMater.hormigon[0].texto = texto0;
    DatMater.hormigon[1].texto = texto1;
}

// The codes dialog answers codes from 1 and a cancel leaves the three; the
// codes text is cut at 35 characters.
TEST_F(DatosGenerales, DialogoDeNormas)
{
    int32_t h = 1, c = 1, l = 1;
    guion({[](qdlog d) {
        pop_SetSeleccion(d, 6, 6);
        pop_SetSeleccion(d, 7, 3);
        pop_SetSeleccion(d, 8, 5);
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgnorma_elige_normas(&h, &c, &l), 1);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(l, 6);
    guion({[](qdlog d) {
        pop_SetSeleccion(d, 6, 0);
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(dgnorma_elige_normas(&h, &c, &l), 0);
    EXPECT_EQ(h, 7);
    char *t = dgdatgen_texto_normas(3, 2, 3);
    EXPECT_EQ(strlen(t), 34u) << t;
    EXPECT_EQ(std::string(t).substr(32), "..");
    cad_libera(t);
}

// The duct job data: the first side shown and typed in millimetres, kept
// in metres; out of range not kept; the first edit of a new name gives
// the first title once; an empty name refused with 278.
TEST_F(DatosGenerales, DatosDeObraDeConductos)
{
    obra_libera(&o);
    obra_crea(&o, FALSO, CIERTO);
    o.nombre = cad_duplica("");
    o.titulo_1 = cad_duplica("");
    o.titulo_2 = cad_duplica("");
    ASSERT_DOUBLE_EQ(o.opc_conductos.valor[5], 0.1);
    std::vector<std::string> avisos;
    std::string lado, tras_600, titulo_1;
    guion({[&](qdlog d) {
               lado = texto(d, 23);
               teclea(d, dlg_GetItem(d, 23), "600");
               tras_600 = texto(d, 23);
               teclea(d, dlg_GetItem(d, 23), "250");
               teclea(d, dlg_GetItem(d, 17), "0.9");   // out of range
               EXPECT_EQ(dlg_TerminaDlog(1), 0);      // no name: 278
               teclea(d, dlg_GetItem(d, 3), "RED");
               teclea(d, dlg_GetItem(d, 3), "REDES");
               titulo_1 = texto(d, 4);
               EXPECT_EQ(dlg_TerminaDlog(1), 1);
           },
           aviso(&avisos)});
    EXPECT_EQ(dgopcond_datos_obra(&o, CIERTO), 1);
    EXPECT_EQ(lado, "100");
    EXPECT_EQ(tras_600, "100");
    EXPECT_DOUBLE_EQ(o.opc_conductos.valor[5], 0.25);
    EXPECT_DOUBLE_EQ(o.opc_conductos.valor[1], 0.75);
    EXPECT_EQ(titulo_1, "RED");
    EXPECT_STREQ(o.nombre, "REDES");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], msg_texto(EP_RECURSOS, 278));
}

inline plat_color_t pixel(qdlog d, int x, int y) { return prueba_pixel_dialogo(d, x, y); }
// Draws on the running dialog's window as its painting does.
void dibuja_en(qdlog d, const std::function<void()> &f)
{
    plat_hwnd_t antes;
    plat_dc_t *dc;
    bucle_ActivaVentana(d->hdlg, NULL, &antes, &dc);
    f();
    bucle_RestauraVentana(d->hdlg, NULL, antes, dc);
}

// The graph of the focused concrete (item 8): a block of 0.6 bending where
// the strain is 0.002 (x = 0.6 × 0.002 / 0.0035 under code 1) and flat at
// fcd to 0.6, in colour 4 above the background; its stresses those of the
// section law; the steel of item 18 drawn from the code's steel limit to
// the concrete's ultimate strain with the steel law's values.
TEST_F(DatosGenerales, GraficasDelMaterialActivo)
{
    existente(1);
    std::vector<std::pair<double, double>> hormigon, acero;
    std::vector<std::string> fallos, etiquetas;
    std::string etiqueta;
    double fcd = 0;
    guion({[&](qdlog d) {
        elige(d, 11, 0);
        hormigon = grafmat_ultima_curva();
        etiqueta = texto(d, 66);
        fcd = DatMater.hormigon[0].fck / DatMater.hormigon[0].gamma_c * DatMater.coefMultFcd_parabola_rect;
        // the colour within a pixel of the point
        auto es = [&](const char *que, double x, double y, plat_color_t c, bool cerca) {
            int16_t px, py;
            grafmat_a_pixel(x, y, &px, &py);
            bool visto = false;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) visto = visto || pixel(d, px + dx, py + dy) == c;
            if (visto != cerca) fallos.push_back(que);
        };
        es("tramo constante", 0.5, fcd, pal_Color(4), true);
        es("parabola", 0.2, grafmat_tension_hormigon(0.3, 0, 0.0035, 0, FALSO, 0.2), pal_Color(4), true);
        es("bajo la curva", 0.5, fcd / 2, pal_Color(4), false);
        es("eje", 0.3, 0.0, pal_Color(1), true);
        elige(d, 18, 0);
        acero = grafmat_ultima_curva();
        etiquetas = grafmat_ultimas_etiquetas();
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_EQ(fallos, std::vector<std::string>{});
    EXPECT_NE(etiqueta.find(conv_texto_unidad(5)), std::string::npos) << etiqueta;
    ASSERT_GE(hormigon.size(), 3u);
    EXPECT_DOUBLE_EQ(hormigon.front().first, 0.0);
    EXPECT_DOUBLE_EQ(hormigon.front().second, 0.0);
    EXPECT_NEAR(hormigon[hormigon.size() - 2].first, 0.6 * 0.002 / 0.0035, 1e-9);
    EXPECT_NEAR(hormigon.back().first, 0.6, 1e-12);
    EXPECT_NEAR(hormigon.back().second, fcd, 1e-9);
    for (auto [x, s] : hormigon) {
        const double e = 0.0035 * x / 0.6;
        EXPECT_NEAR(s, sechorm_tension_hormigon(0, 0, 1.0, e, 0) / 10.0, 1e-6 * fcd) << x;
    }
    ASSERT_GE(acero.size(), 3u);
    EXPECT_NEAR(acero.front().second, dmater_tension_barra(BARR_BARRAS, 0, 0, dimhorm_deform_min_barras(1), 0, NULL) / 10, 1e-9);
    EXPECT_NEAR(acero.back().second, dmater_tension_barra(BARR_BARRAS, 0, 0, 0.0035, 0, NULL) / 10, 1e-9);
    const acero_t &a = DatMater.acero[0];
    const double fyd = a.fyk / a.gamma_s;
    EXPECT_NEAR(acero.back().second,
                acero_tension_deformacion(1, a.Es, 1, DatMater.coefCompatibilizacion_TA, DatMater.hormigon[0].Ec, fyd,
                                          a.tipo, 0.0035),
                1e-6 * fyd);
    EXPECT_EQ(etiquetas.size(), 2u);
}

// The block bends at 0.4 for an ultimate strain of 0.003; a uniform 0.001
// is 0.75 fcd throughout; a stretched section draws only the axis; the
// labels follow the unit system (one decimal in system 1, two in 2).
TEST_F(DatosGenerales, BloquesDeTensiones)
{
    existente(1);
    struct Dibujo {
        std::vector<std::pair<double, double>> curva;
        std::vector<std::string> etiquetas;
    };
    std::vector<Dibujo> d3, uniforme, traccion, sistema2;
    guion({[&](qdlog d) {
        const rect16_t r = dlg_GetItem(d, 8)->ritem;
        dibuja_en(d, [&] {
            grafmat_diagrama_hormigon(NULL, &r, 0.3, 0.0, 0.003, 0, FALSO, 12);
            d3.push_back({grafmat_ultima_curva(), grafmat_ultimas_etiquetas()});
            grafmat_diagrama_hormigon(NULL, &r, 0.3, 0.001, 0.001, 0, FALSO, 12);
            uniforme.push_back({grafmat_ultima_curva(), grafmat_ultimas_etiquetas()});
            grafmat_diagrama_hormigon(NULL, &r, 0.3, -0.001, -0.002, 0, FALSO, 12);
            traccion.push_back({grafmat_ultima_curva(), grafmat_ultimas_etiquetas()});
            const int32_t sistema = Internacional.sistema_unidades;
            Internacional.sistema_unidades = 2;
            grafmat_diagrama_hormigon(NULL, &r, 0.3, 0.0, 0.0035, 0, FALSO, 12);
            sistema2.push_back({grafmat_ultima_curva(), grafmat_ultimas_etiquetas()});
            Internacional.sistema_unidades = sistema;
        });
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    const double fcd = DatMater.hormigon[0].fck / DatMater.hormigon[0].gamma_c * DatMater.coefMultFcd_parabola_rect;
    ASSERT_EQ(d3.size(), 1u);
    ASSERT_GE(d3[0].curva.size(), 3u);
    EXPECT_NEAR(d3[0].curva[d3[0].curva.size() - 2].first, 0.4, 1e-9);
    ASSERT_EQ(uniforme.size(), 1u);
    for (auto [x, s] : uniforme[0].curva) EXPECT_NEAR(s, 0.75 * fcd, 1e-9) << x;
    ASSERT_EQ(traccion.size(), 1u);
    EXPECT_TRUE(traccion[0].curva.empty());
    EXPECT_TRUE(traccion[0].etiquetas.empty());
    // the top's stress is 0: one label, fcd, in the user's unit
    ASSERT_EQ(d3[0].etiquetas.size(), 1u);
    char uno[32], dos[32];
    snprintf(uno, sizeof uno, "%.1f", conv_convierte(1, 5, fcd * 10));
    EXPECT_EQ(d3[0].etiquetas[0], uno);
    ASSERT_EQ(sistema2.size(), 1u);
    ASSERT_EQ(sistema2[0].etiquetas.size(), 1u);
    const std::string e2 = sistema2[0].etiquetas[0];
    ASSERT_NE(e2.find('.'), std::string::npos);
    EXPECT_EQ(e2.size() - e2.find('.'), 3u) << e2;   // two decimals
    (void)dos;
}

// The wind data dialog of the actions, recorded: it answers s_viento_acepta
// and, cancelled with the reset, leaves no wind as the real one does.
std::vector<int> s_viento_codigos;
int16_t s_viento_acepta = 0;
int16_t viento_registrado(obra_t *obra, BOOL cancelaResetea)
{
    s_viento_codigos.push_back(obra->viento.viento);
    if (!s_viento_acepta && cancelaResetea) obra->viento.viento = 0;
    // accepted data load both directions both ways, as the codes' dialogs
    // give them
    if (s_viento_acepta && obra->viento.viento != 0)
        obra->viento.coef_mas_x = obra->viento.coef_menos_x = obra->viento.coef_mas_y = obra->viento.coef_menos_y = 1.0;
    return s_viento_acepta;
}

class Viento : public DatosGenerales {
protected:
    void SetUp() override
    {
        DatosGenerales::SetUp();
        dgdatgen_registra_viento(viento_registrado);
        s_viento_codigos.clear();
        s_viento_acepta = 0;
        existente(1);
    }
    void TearDown() override
    {
        dgdatgen_registra_viento(nullptr);
        DatosGenerales::TearDown();
    }
    // The wind list dropped and entry n chosen (from entry 0).
    static void elige_viento(qdlog d, int n)
    {
        qitem pop = dlg_GetItem(d, 48);
        for (int k = 0; k < n; k++) plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
        plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_RETURN, 0);
        pulsa(d, 25);
    }
};

// A new code whose data are cancelled leaves no wind, with both directions
// on; accepted, the code stays and its name shows in 29.
TEST_F(Viento, CodigoNuevoConSusDatos)
{
    o.viento.viento = 0;
    o.viento.viento_x = o.viento.viento_y = FALSO;
    bool sin_viento = false;
    std::string nombre;
    guion({[&](qdlog d) {
        elige_viento(d, 3);
        sin_viento = dlg_ItemVisible(dlg_GetItem(d, 27)) && !dlg_ItemVisible(dlg_GetItem(d, 29));
        s_viento_acepta = 1;
        elige_viento(d, 3);
        nombre = dlg_ItemVisible(dlg_GetItem(d, 29)) ? texto(d, 29) : "(oculto)";
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_EQ(s_viento_codigos, (std::vector<int>{3, 3}));
    EXPECT_TRUE(sin_viento);
    EXPECT_EQ(o.viento.viento, 3);
    EXPECT_TRUE(o.viento.viento_x && o.viento.viento_y);
    EXPECT_EQ(nombre, msg_texto(EP_RECURSOS, 268));
}

// With a load-case set of wind the button only says #953#.
TEST_F(Viento, ConHipotesisAdicionalesDeViento)
{
    o.viento.viento = 1;
    ASSERT_NE(o.asigCCE, nullptr);
    const asigCCE_t antes = *o.asigCCE;
    o.asigCCE->numCCE = 2;
    o.asigCCE->tipoCCE[0] = 1;
    o.asigCCE->tipoCCE[1] = 3;
    std::vector<std::string> avisos;
    guion({[&](qdlog d) {
               pulsa(d, 25);
               dlg_TerminaDlog(1);
           },
           aviso(&avisos)});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    *o.asigCCE = antes;
    EXPECT_EQ(o.viento.viento, 1);
    EXPECT_TRUE(s_viento_codigos.empty());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], msg_texto(EP_RECURSOS, 953));
}

// A code outside the list read from a job is shown as none after one
// report, and the data button opens nothing.
TEST_F(Viento, CodigoDesconocidoSeMuestraSinViento)
{
    o.viento.viento = 12;
    std::vector<std::string> avisos;
    bool sin_viento = false;
    guion({aviso(&avisos), [&](qdlog d) {
               sin_viento = dlg_ItemVisible(dlg_GetItem(d, 27)) && !dlg_ItemVisible(dlg_GetItem(d, 29));
               pulsa(d, 29);
               dlg_TerminaDlog(1);
           }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_TRUE(sin_viento);
    EXPECT_TRUE(s_viento_codigos.empty());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("12"), std::string::npos) << avisos[0];
    o.viento.viento = 0;
}

// The seismic types and dialog of the actions, recorded: three types, the
// dialog's arguments kept, a cancel with reset back to the first type.
struct SismoRegistrado {
    uint16_t tipo = 0;
    int16_t acepta = 0;
    std::vector<std::string> llamadas;
} s_sismo_reg;
uint16_t sismo_num_tipos(void) { return 3; }
uint16_t sismo_indice(const datsismo_t *) { return s_sismo_reg.tipo; }
const char *sismo_nombre(uint16_t i)
{
    static const char *const n[3] = {"Ninguno", "Norma A", "Norma B"};
    return i < 3 ? n[i] : "";
}
void sismo_asigna(datsismo_t *, uint16_t i) { s_sismo_reg.tipo = i; }
int16_t sismo_dialogo(const obraGen *g, datosCalc_t *, const char *listado, const char *t1, const char *, BOOL resetea,
                      BOOL, BOOL, BOOL)
{
    s_sismo_reg.llamadas.push_back(std::to_string(g->num_plantas(g)) + " " + listado + " " + t1 + " " +
                                   (resetea ? "resetea" : "no"));
    if (!s_sismo_reg.acepta && resetea) s_sismo_reg.tipo = 0;
    return s_sismo_reg.acepta;
}

class Sismo : public DatosGenerales {
protected:
    void SetUp() override
    {
        DatosGenerales::SetUp();
        const dgdatgen_sismo_t r = {sismo_tabla_obra, sismo_num_tipos, sismo_indice, sismo_nombre, sismo_asigna,
                                    sismo_dialogo};
        dgdatgen_registra_sismo(&r);
        s_sismo_reg = SismoRegistrado();
        existente(2);
    }
    void TearDown() override
    {
        dgdatgen_registra_sismo(nullptr);
        DatosGenerales::TearDown();
    }
};

// A type other than the first opens its data on the job's access table,
// with the listing file in the job's temporary folder; cancelled, no
// seismic action again.  With a load-case set of seismic only #954#.
TEST_F(Sismo, TipoNuevoConSusDatosYBloqueo)
{
    guion({[&](qdlog d) {
        qitem pop = dlg_GetItem(d, 49);
        plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
        plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
        plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_RETURN, 0);
        pulsa(d, 26);
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    ASSERT_EQ(s_sismo_reg.llamadas.size(), 1u);
    EXPECT_NE(s_sismo_reg.llamadas[0].find("2 "), std::string::npos) << s_sismo_reg.llamadas[0];
    EXPECT_NE(s_sismo_reg.llamadas[0].find("CASA.TMP"), std::string::npos) << s_sismo_reg.llamadas[0];
    EXPECT_NE(s_sismo_reg.llamadas[0].find("EFSEGORD.TMP Casa resetea"), std::string::npos) << s_sismo_reg.llamadas[0];
    EXPECT_EQ(s_sismo_reg.tipo, 0);

    ASSERT_NE(o.asigCCE, nullptr);
    const asigCCE_t antes = *o.asigCCE;
    o.asigCCE->numCCE = 1;
    o.asigCCE->tipoCCE[0] = 4;
    std::vector<std::string> avisos;
    guion({[&](qdlog d) {
               pulsa(d, 26);
               dlg_TerminaDlog(1);
           },
           aviso(&avisos)});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    *o.asigCCE = antes;
    EXPECT_EQ(s_sismo_reg.llamadas.size(), 1u);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], msg_texto(EP_RECURSOS, 954));
}

// Item 75, the masonry-wall options: the wall image one cell right of the
// walls' per-floor button (two floors), or of their popup (one floor, the
// button hidden); its click says the options are not available, with or
// without the image on the drive.
TEST_F(DatosGenerales, BotonDeMurosDeFabrica)
{
    struct Caso {
        uint16_t plantas;
        bool imagen;
        int16_t junto;   // the item it stands beside
    };
    const Caso casos[] = {{1, true, 16}, {2, true, 74}, {2, false, 74}};
    existente(1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.plantas * 10 + c.imagen);
        while (o.numPlantas < c.plantas) prueba_grupo_de_plantas(&o, 1);
        const std::filesystem::path img = unidad.en("usr/VELK/BRALDEN/MURFAB.MMN");
        std::filesystem::create_directories(img.parent_path());
        std::filesystem::remove(img);
        if (c.imagen)
            std::filesystem::copy_file(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/BRALDEN/MURFAB.MMN",
                                       img);
        std::string fichero = "(none)";
        int16_t x = 0, y = 0, derecha = 0, arriba = 0;
        bool boton = false, ayuda = false;
        std::vector<std::string> avisos;
        guion({[&](qdlog d) {
                   qitem m = dlg_GetItem(d, 75), j = dlg_GetItem(d, c.junto);
                   const mmn_t *mm = bmc_ImagenDeItem(m);
                   if (mm != nullptr) fichero = mm->fichero;
                   boton = dlg_ItemVisible(dlg_GetItem(d, 74));
                   ayuda = hlp_TieneAyuda(d, 75) != 0;
                   x = m->ritem.left;
                   y = m->ritem.top;
                   derecha = j->ritem.right;
                   arriba = j->ritem.top;
                   evento_t e{};
                   e.tipo = _EVT_MOUSE;
                   e.boton = '1';
                   m->func(d, m, &e);
                   dlg_TerminaDlog(1);
               },
               aviso(&avisos)});
        EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
        EXPECT_EQ(boton, c.plantas >= 2);
        EXPECT_TRUE(ayuda);   // ENTPIL2 554
        if (c.imagen) {
            ASSERT_GE(fichero.size(), 10u);
            EXPECT_EQ(fichero.substr(fichero.size() - 10), "MURFAB.MMN");
        } else {
            EXPECT_EQ(fichero, "(none)");
        }
        EXPECT_EQ(x, derecha + d_FONTX());
        EXPECT_EQ(y, arriba);
        EXPECT_EQ(avisos, std::vector<std::string>{"Opci\xA2n no disponible en esta versi\xA2n"});
    }
}

// The graph follows the keyboard focus: a concrete popup shows items 8
// and 66 with the concrete's label, the steel popup with the steel's; the
// profile steels' popup 21 and a button hide both.
TEST_F(DatosGenerales, LaGraficaSigueAlFoco)
{
    existente(1);
    std::vector<bool> vista;
    std::vector<std::string> rotulos;
    guion({[&](qdlog d) {
        auto foco = [&](int16_t id) {
            dlg_SetFoco(d, dlg_GetItem(d, id), 0);
            dgdatgen_evento(d, nullptr);
            vista.push_back(dlg_ItemVisible(dlg_GetItem(d, 8)) && dlg_ItemVisible(dlg_GetItem(d, 66)));
            const char *t = dlg_GetTextoItem(dlg_GetItem(d, 66));
            rotulos.push_back(t != nullptr ? t : "");
        };
        foco(11);
        foco(18);
        foco(21);
        foco(13);
        foco(44);
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_EQ(vista, (std::vector<bool>{true, true, false, true, false}));
    char hormigon[128], acero[128];
    snprintf(hormigon, sizeof hormigon, msg_texto(EP_RECURSOS, 1060), conv_texto_unidad(5));
    snprintf(acero, sizeof acero, msg_texto(EP_RECURSOS, 1061), conv_texto_unidad(5));
    ASSERT_EQ(rotulos.size(), 5u);
    EXPECT_EQ(rotulos[0], hormigon);
    EXPECT_EQ(rotulos[1], acero);
    EXPECT_EQ(rotulos[3], hormigon);
}

// The walls library's dialog and defaults writer as the program would
// register them: the dialog raises the design stress by 50 when asked to
// (and then answers accepted or cancelled), the writer keeps what it got.
struct MurosFabrica {
    static inline bool cambia = false, acepta = true;
    static inline int dialogos = 0, grabaciones = 0, norma = 0;
    static inline double tension = 0.0;
    static BOOL dialogo(opcMurFab_t *o)
    {
        dialogos++;
        if (cambia && acepta) o->tension_calculo += 50.0;   // a cancelled dialog leaves the record
        return acepta ? CIERTO : FALSO;
    }
    static BOOL graba(int32_t n, const opcMurFab_t *o)
    {
        grabaciones++;
        norma = n;
        tension = o->tension_calculo;
        return CIERTO;
    }
};

// Item 75 through the mode's services: the dialog on the job's record; a
// value changed and accepted asks "#381#" (yes writes it as the code's
// defaults, no leaves them); values equal to the defaults ask nothing; a
// cancelled dialog leaves the record.
TEST_F(DatosGenerales, OpcionesDeMurosDeFabrica)
{
    struct Caso {
        bool cambia, acepta, si;
        int grabaciones;
    };
    const Caso casos[] = {{true, true, true, 1}, {true, true, false, 0}, {false, true, true, 0}, {true, false, true, 0}};
    const ep_servicios_t antes = *ep_servicios();
    ep_servicios_t s = antes;
    s.dg_opciones_muro_fabrica = MurosFabrica::dialogo;
    s.opmurfab_graba_defecto = MurosFabrica::graba;
    ep_registra_servicios(&s);
    existente(1);
    ASSERT_NE(o.datosRes.opcMurFab, nullptr);
    const double inicial = o.datosRes.opcMurFab->tension_calculo;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cambia * 100 + c.acepta * 10 + c.si);
        o.datosRes.opcMurFab->tension_calculo = inicial;
        MurosFabrica::cambia = c.cambia;
        MurosFabrica::acepta = c.acepta;
        MurosFabrica::dialogos = MurosFabrica::grabaciones = 0;
        std::vector<Accion> a = {[&](qdlog d) {
            qitem m = dlg_GetItem(d, 75);
            evento_t e{};
            e.tipo = _EVT_MOUSE;
            e.boton = '1';
            m->func(d, m, &e);
            dlg_TerminaDlog(1);
        }};
        if (c.cambia && c.acepta) a.push_back(c.si ? acepta() : cancela());
        guion_acciones().assign(a.begin(), a.end());
        guion_titulos().clear();
        EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
        EXPECT_EQ(MurosFabrica::dialogos, 1);
        EXPECT_EQ(MurosFabrica::grabaciones, c.grabaciones);
        const bool pregunta = c.cambia && c.acepta;
        EXPECT_EQ(guion_titulos().size(), pregunta ? 2u : 1u);
        if (c.grabaciones > 0) {
            EXPECT_EQ(MurosFabrica::norma, o.normaHorm);
            EXPECT_DOUBLE_EQ(MurosFabrica::tension, inicial + 50.0);
        }
        EXPECT_DOUBLE_EQ(o.datosRes.opcMurFab->tension_calculo, pregunta ? inicial + 50.0 : inicial);
    }
    ep_registra_servicios(&antes);
}

}  // namespace

namespace {

// The library of the job's hypotheses made again with n groups of each
// type (0: none) and opened by the job, every choice as the job keeps it.
void biblioteca(obra_t *o, int hormigon, int conformado, int laminado, int desplazamientos, int cimentacion)
{
    prueba_grupos_cmb_reinicia();
    const int n[5] = {hormigon, conformado, laminado, desplazamientos, cimentacion};
    const int tipos[5] = {CMB_HORMIGON, CMB_ACERO_CON, CMB_ACERO_LAM, CMB_DESPLAZAM, CMB_CIMENTACT};
    for (int k = 0; k < 5; k++) prueba_grupos_cmb(tipos[k], n[k]);
    obcmb_abre_grupos(o, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
}

// A line of the group dialog's list of groups chosen and accepted.
Accion grupo(int16_t linea)
{
    return [=](qdlog d) {
        qitem lista = dlg_GetItem(d, 2);
        li_SetCeldaActual(lista, linea, 0);
        lista->func(d, lista, nullptr);
        dlg_TerminaDlog(1);
    };
}

}  // namespace

// The groups of the five types: a type with one group has it chosen and
// its name shown; with two and none chosen the no-group text; a type the
// library has nothing for greys its button, hides its name and shows the
// editor's button beside it.  A button opens the group dialog, whose
// choice goes into the job and its name into the dialog.
TEST_F(DatosGenerales, GruposDeCombinaciones)
{
    existente(1);
    biblioteca(&o, 2, 1, 1, 1, 0);
    o.datosCalc->grupoCmbHormigon = 0;
    ASSERT_EQ(o.datosCalc->grupoCmbAceroCon, 1);
    std::vector<std::string> nombres, despues;
    bool cimentacion_activa = true, nombre_visible = true, editor_visible = false;
    int16_t fila_editor = -1, fila_boton = -2;
    int color = -1;
    guion({[&](qdlog d) {
               for (int16_t id : {58, 59, 60, 61}) nombres.push_back(texto(d, id));
               qitem boton = dlg_GetItem(d, 71), editor = dlg_GetItem(d, 65);
               cimentacion_activa = (boton->flags & ITEM_HABILITADO) != 0;
               color = boton->color;
               nombre_visible = dlg_ItemVisible(dlg_GetItem(d, 72));
               editor_visible = dlg_ItemVisible(editor);
               int16_t f, c, a, w;
               dlg_SeleccionaFuente(d);
               res_RectACelda(editor, &fila_editor, &c, &a, &w);
               res_RectACelda(boton, &fila_boton, &f, &a, &w);
               pulsa(d, 55);
               despues.push_back(texto(d, 58));
               EXPECT_EQ(dlg_TerminaDlog(1), 0);   // the foundation type has no group: refused
               biblioteca(&o, 2, 1, 1, 1, 1);       // now it has one, chosen at once
               EXPECT_EQ(dlg_TerminaDlog(1), 1);
           },
           grupo(1), aviso(&despues)});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_EQ(nombres, (std::vector<std::string>{msg_texto(EP_RECURSOS, 562), "Uso 8 grupo 1", "Uso 5 grupo 1",
                                                 "Uso 7 grupo 1"}));
    EXPECT_FALSE(cimentacion_activa);
    EXPECT_EQ(color, 8);
    EXPECT_FALSE(nombre_visible);
    EXPECT_TRUE(editor_visible);
    EXPECT_EQ(fila_editor, fila_boton);   // beside the greyed button
    ASSERT_EQ(despues.size(), 2u);
    EXPECT_EQ(despues[0], "Uso 1 grupo 2");
    EXPECT_EQ(despues[1], msg_texto(EP_RECURSOS, 280));
    EXPECT_EQ(o.datosCalc->grupoCmbHormigon, 2);
    EXPECT_EQ(guion_titulos().size(), 3u);
}

// The end check: a type without a group opens its choice; cancelling it
// refuses and the dialog stays, choosing it lets the dialog end.
TEST_F(DatosGenerales, ElFinalPideLosGruposQueFaltan)
{
    existente(1);
    biblioteca(&o, 1, 1, 1, 3, 1);
    o.datosCalc->grupoCmbDesplazam = 0;
    int16_t primero = -1, segundo = -1;
    guion({[&](qdlog) {
               primero = dlg_TerminaDlog(1);
               segundo = dlg_TerminaDlog(1);
           },
           cancela(), grupo(2)});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_EQ(primero, 0);
    EXPECT_EQ(segundo, 1);
    EXPECT_EQ(o.datosCalc->grupoCmbDesplazam, 3);
}

namespace {

// Nothing is painted over a control: with the graph of the focused material
// shown, the graph, its label, the buckling headings, the per-floor and
// steel-type buttons and the wall image share no pixel with another
// visible control (one floor and two, where the per-floor buttons show).
TEST_F(DatosGenerales, LaGraficaYLosBotonesNoTapanOtrosElementos)
{
    const int16_t vigilados[] = {8, 66, 31, 68, 43, 44, 74, 75};
    existente(1);
    for (uint16_t plantas : {1, 2}) {
        SCOPED_TRACE(plantas);
        while (o.numPlantas < plantas) prueba_grupo_de_plantas(&o, 1);
        std::vector<std::string> solapes;
        bool grafica = false;
        guion({[&](qdlog d) {
            dlg_SetFoco(d, dlg_GetItem(d, 18), 0);
            dgdatgen_evento(d, nullptr);
            grafica = dlg_ItemVisible(dlg_GetItem(d, 8));
            auto con_area = [](qitem it) {
                return dlg_ItemVisible(it) && it->ritem.right > it->ritem.left && it->ritem.bottom > it->ritem.top;
            };
            for (int16_t id : vigilados) {
                qitem a = dlg_GetItem(d, id);
                if (!con_area(a)) continue;
                for (qitem b = d->primerItem; b != NULL; b = b->siguiente) {
                    if (b == a || !con_area(b)) continue;
                    const rect16_t &r = a->ritem, &q = b->ritem;
                    if (r.left < q.right && q.left < r.right && r.top < q.bottom && q.top < r.bottom)
                        solapes.push_back(std::to_string(id) + "/" + std::to_string(b->id));
                }
            }
            dlg_TerminaDlog(1);
        }});
        EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
        EXPECT_TRUE(grafica);
        EXPECT_EQ(solapes, std::vector<std::string>{});
    }
}

}  // namespace
