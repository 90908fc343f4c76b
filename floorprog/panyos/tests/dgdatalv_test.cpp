// Tests of the data dialog of a hollow-core panel by its items: what it
// shows of the type, the typed step and coefficient kept in range, the
// minimum moments that apply, what acceptance and cancelling store, and the
// help and information buttons.
#include "dgdatalv.h"

#include "../../../dialog/tests/prueba_guion.h"
#include "dgalveop.h"
#include "dgmomin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../tests/cajas_dialogo.h"
#include "convers.h"
#include "dialogos.h"
#include "dlgscrol.h"
#include "genusfon.h"
#include "prueba_entrada_alveo.h"
#include "prueba_pantalla_planta.h"
#include "alvfab.h"
#include "alvplapa.h"
#include "obrapath.h"
#include "panyo.h"
#include "prueba_informes.h"
#include "prueba_planos.h"
#include "velknomb.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkdir.h"
#include "velkmsg.h"

namespace {

class DatosAlveoplaca : public PruebaPlanta, public EntradaAlveo {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        pl_ = planta();
        prepara_entrada(pl_);
    }
    void TearDown() override
    {
        if (dlg_ != nullptr) dgdatalv_termina_dialogo(dlg_, FALSO);
        libera_entrada();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        gen_Termina();   // the glyph files are on this test's drive
        PruebaPlanta::TearDown();
    }
    void abre()
    {
        dlg_ = dgdatalv_prepara_dialogo(&e_);
        ASSERT_NE(dlg_, nullptr);
    }
    void termina(BOOL aceptado)
    {
        dgdatalv_termina_dialogo(dlg_, aceptado);
        dlg_ = nullptr;
    }
    std::string texto(int16_t id) const { return dlg_GetTextoItem(dlg_GetItem(dlg_, id)); }
    void teclea(int16_t id, const char *t)
    {
        qitem it = dlg_GetItem(dlg_, id);
        dlg_SetTextoItem(dlg_, it, t);
        dgdatalv_item(dlg_, it, nullptr);
    }
    void pulsa(int16_t id) { dgdatalv_item(dlg_, dlg_GetItem(dlg_, id), nullptr); }
    static std::string celda(int16_t lin, int16_t col) { return dgdatalv_celda(lin, col); }
    // Presses the information button: the listing boxes shown (each left
    // with continue) and the reports into *informes.
    int listados_al_informar(std::vector<std::string> *informes)
    {
        static int s_listados;
        s_listados = 0;
        di_PonObservadorListado([](qdlog, qevt) -> int16_t {
            s_listados++;
            dlg_TerminaDlog(2);   // continue, not print
            return 0;
        });
        *informes = prueba_informes([&] { pulsa(38); });
        di_PonObservadorListado(nullptr);
        return s_listados;
    }

    planta_uni_t *pl_ = nullptr;
    qdlog dlg_ = nullptr;
};

TEST_F(DatosAlveoplaca, MuestraElTipoYLosValoresDelPanyo)
{
    abre();
    EXPECT_EQ(texto(3), "PREFABRICADOS NORTE");
    EXPECT_EQ(texto(5), "Placa 25 + 5");
    EXPECT_EQ(texto(7), "25");
    EXPECT_EQ(texto(10), "1200");
    EXPECT_EQ(texto(13), "5");
    EXPECT_EQ(texto(16), "400");
    EXPECT_EQ(texto(28), "7");
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(dlg_, 30)));
    EXPECT_FALSE(dlg_ItemMarcado(dlg_GetItem(dlg_, 29)));
    EXPECT_EQ(texto(33), " -15");
    EXPECT_EQ(texto(36), "0.29");
    // Accepted as it is, the coefficient stays 29 hundredths.
    termina(CIERTO);
    EXPECT_EQ(coeficiente_, 29);
    EXPECT_EQ(desnivel_, -15);
    EXPECT_EQ(ambiente_, 1);
    EXPECT_EQ(pl_->hayCambios, 1);
}

TEST_F(DatosAlveoplaca, ValoresTecleadosSeAcotan)
{
    abre();
    struct {
        int16_t item;
        const char *tecleado, *mostrado;
    } casos[] = {{33, "1500", " 999"}, {33, "-2000", "-999"}, {33, "12", "  12"},
                 {36, "1.7", "1.00"}, {36, "-0.3", "0.00"}, {36, "0.456", "0.46"}};
    for (auto k : casos) {
        teclea(k.item, k.tecleado);
        EXPECT_EQ(texto(k.item), k.mostrado) << k.tecleado;
    }
    pulsa(31);   // class III
    termina(CIERTO);
    EXPECT_EQ(desnivel_, 12);
    EXPECT_EQ(coeficiente_, 46);
    EXPECT_EQ(ambiente_, 2);
}

TEST_F(DatosAlveoplaca, CancelarNoCambiaNada)
{
    abre();
    pulsa(31);
    teclea(33, "40");
    teclea(36, "1");
    termina(FALSO);
    EXPECT_EQ(ambiente_, 1);
    EXPECT_EQ(desnivel_, -15);
    EXPECT_EQ(coeficiente_, 29);
    EXPECT_EQ(pl_->hayCambios, 0);
}

TEST_F(DatosAlveoplaca, MomentosQueSeAplican)
{
    // The panel's own values: only those a span kind has, centred.
    abre();
    EXPECT_EQ(celda(1, 0), msg_texto(TU_CATALOGO_UNIDIR, 1688));
    EXPECT_EQ(celda(1, 1), "S\xA1");
    EXPECT_EQ(celda(1, 2), "    10    ");
    EXPECT_EQ(celda(1, 4), "    14    ");
    EXPECT_EQ(celda(3, 3), "    9     ");
    EXPECT_EQ(celda(3, 2), std::string(10, ' '));
    EXPECT_EQ(celda(3, 4), std::string(10, ' '));
    EXPECT_EQ(celda(0, 1), "No");
    EXPECT_THAT(std::string(dlg_GetItem(dlg_, 24)->text), testing::HasSubstr(msg_texto(TU_CATALOGO_UNIDIR, 1750)));
    termina(FALSO);
    // Following the job while the job has none: nothing applies anywhere.
    panyo_.comprobacion = MMIN_COMPROBAR_CON_OBRA;
    abre();
    for (int16_t lin = 0; lin < 4; lin++) {
        EXPECT_EQ(celda(lin, 1), "No");
        for (int16_t col = 2; col <= 4; col++) EXPECT_EQ(celda(lin, col), std::string(10, ' '));
    }
    termina(FALSO);
}

// The type is shown in the type dialog, which changes nothing.
TEST_F(DatosAlveoplaca, VerLaAlveoplaca)
{
    prueba_instala_fuentes(unidad.actual());   // the type's section is drawn with its measures
    e_.clave = "P25";
    conv_carga_textos();
    abre();
    static bool s_visto;
    s_visto = false;
    GuionPrueba guion;
    guion.instala(bucle_GetHWND());
    guion.paso([] {
        s_visto = !dgalveop_editable() && dgalveop_copia() != nullptr && dgalveop_copia()->canto_total_cm == 25 &&
                  std::string(dgalveop_clave()) == "P25";
        qdlog d = dlg_GetDlogPtr();
        qitem it = dlg_GetItem(d, 9);
        dlg_SetTextoItem(d, it, "40");
        dgalveop_item(d, it, nullptr);
    });
    guion.paso([] { dlg_TerminaDlog(1); });
    pulsa(25);
    guion.quita();
    EXPECT_TRUE(s_visto);
    EXPECT_EQ(tipo_.canto_total_cm, 25);
    EXPECT_EQ(texto(7), "25");
    termina(FALSO);
    conv_libera_textos();
}

// The minimum-moment button edits the dialog's copies at panel level
// without picking; the list follows, and only acceptance of this dialog
// stores them.
TEST_F(DatosAlveoplaca, BotonDeMomentosMinimos)
{
    prueba_instala_fuentes(unidad.actual());   // the span pictures write their values
    abre();
    static int16_t s_abierto;
    static bool s_sinSeleccion;
    s_abierto = -1;
    s_sinSeleccion = false;
    GuionPrueba guion;
    guion.instala(bucle_GetHWND());
    guion.paso([] {
        qdlog d = dlg_GetDlogPtr();
        s_abierto = d->id;
        s_sinSeleccion = !dlg_ItemVisible(dlg_GetItem(d, 14)) && dlg_ItemVisible(dlg_GetItem(d, 3));
        dgmomin_item(d, dlg_GetItem(d, 3), nullptr);   // the job's values
    });
    guion.paso([] { dlg_TerminaDlog(1); });
    pulsa(26);
    guion.quita();
    EXPECT_EQ(s_abierto, DGMOMIN_DIALOGO);
    EXPECT_TRUE(s_sinSeleccion);
    EXPECT_THAT(std::string(dlg_GetItem(dlg_, 24)->text), testing::HasSubstr(msg_texto(TU_CATALOGO_UNIDIR, 1749)));
    EXPECT_EQ(panyo_.comprobacion, MMIN_COMPROBAR_CON_VALORES);   // not yet stored
    termina(CIERTO);
    EXPECT_EQ(panyo_.comprobacion, MMIN_COMPROBAR_CON_OBRA);
    EXPECT_EQ(panyo_.tramos_mom_min, nullptr);
}

TEST_F(DatosAlveoplaca, AyudaEInformacion)
{
    abre();
    pulsa(37);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_THAT(cajas_mostradas[0], testing::HasSubstr(msg_texto(TU_CATALOGO_UNIDIR, 1805)));
    // The information goes through its work file, shown in the listing box
    // and gone afterwards.
    std::vector<std::string> informes;
    EXPECT_EQ(listados_al_informar(&informes), 1);
    EXPECT_TRUE(informes.empty());
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(DGDATALV_INFO_TMP, sistema, sizeof sistema);
    EXPECT_FALSE(std::filesystem::exists(sistema));
    // A work file that cannot be written is reported and nothing is shown.
    std::filesystem::create_directories(sistema);
    EXPECT_EQ(listados_al_informar(&informes), 0);
    EXPECT_THAT(informes, testing::Contains(testing::HasSubstr("info_coe.tmp")));
    std::filesystem::remove(sistema);
    termina(FALSO);
}

// Opened on a panel of the floor: the type as the job's data folder holds it
// now and its manufacturer from the job's library.
TEST_F(DatosAlveoplaca, AbiertoSobreUnPanyoDeLaObra)
{
    vdefObra.nombre = cad_duplica("\\OBRAS\\CASA.Q8E");
    vdefObra.titulo_1 = cad_duplica("Casa");
    vdefObra.normaHorm = 1;
    char obras[VELK_MAX_PATH];
    vdir_ruta_sistema("\\OBRAS", obras, sizeof obras);
    std::filesystem::create_directories(obras);
    char *ruta = opath_fichero_dat(vdefObra.nombre, "AP25.alv");
    std::string carpeta = ruta;
    cad_libera(ruta);
    carpeta = carpeta.substr(0, carpeta.find_last_of("\\/"));
    vdir_crea_directorios_de_fichero((carpeta + "\\X").c_str());
    tipo_.canto_total_cm = 30;
    ASSERT_TRUE(alveopla_graba(&tipo_, fab_, "AP25", carpeta.c_str()));
    array_t *fabs = arr_CrearPunteros();
    fabricante_t *f = alveopla_crea_fabricante();
    f->nombre = cad_duplica("PREFABRICADOS SUR");
    f->directorio = cad_duplica("SUR");
    arr_AnyadirPuntero(f->alveoplacas, alveopla_crea_alveoplaca_fab("AP25", NULL, NULL));
    arr_AnyadirPuntero(fabs, f);
    char *biblioteca = alveopla_carpeta_biblioteca(1);
    vdir_crea_directorios_de_fichero((std::string(biblioteca) + "\\X").c_str());
    cad_libera(biblioteca);
    ASSERT_TRUE(alveopla_fabricantes(fabs, CIERTO, 1));
    alveopla_libera_fabricantes(fabs);

    panyo_t *pa = pa_crea(PANYO_ALVEOPLACA, 0.0, 0.0, 0.30, p_crea(0, 0), 0.0, NULL, "AP25", 0, 0, pl_);
    l_insertar_cola(pa, pl_->panyos);
    pa->datos_tipo_panyo = alvplapa_crea("AP25", NULL, 0);
    pa->coefEmpotramiento = 100;
    dgdatalv_entrada_t e{};
    ASSERT_TRUE(dgdatalv_entrada_de_panyo(pa, 3, pl_, &e));
    alv_panyo_t *alv = (alv_panyo_t *)pa->datos_tipo_panyo;
    EXPECT_EQ(e.alveoplaca, &alv->datos_alv);
    EXPECT_EQ(alv->datos_alv.canto_total_cm, 30);   // read again from the job
    ASSERT_NE(e.fabricante, nullptr);
    EXPECT_STREQ(e.fabricante->nombre, "PREFABRICADOS SUR");
    EXPECT_EQ(e.numero, 3);
    EXPECT_EQ(e.coeficiente, &pa->coefEmpotramiento);
    EXPECT_EQ(e.ambiente, &alv->ambiente);
    dlg_ = dgdatalv_prepara_dialogo(&e);
    ASSERT_NE(dlg_, nullptr);
    EXPECT_EQ(texto(3), "PREFABRICADOS SUR");
    EXPECT_EQ(texto(7), "30");
    pulsa(29);
    termina(CIERTO);
    EXPECT_EQ(alv->ambiente, 0);
    EXPECT_EQ(pa->coefEmpotramiento, 100);
    EXPECT_EQ(pl_->hayCambios, 1);
    alveopla_libera_fabricante((fabricante_t *)e.fabricante);
}

}   // namespace
