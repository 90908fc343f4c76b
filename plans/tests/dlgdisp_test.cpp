// The output devices, their settings and the sheet formats dialogs driven
// on the headless screen: steps of the dialog tests' script call the items'
// callbacks as clicks do and end the dialogs by their buttons; the boxes
// they open are noted and closed.  Checked on the lists while the dialogs
// turn, on the caller's records after them and on the installation's files.
#include "dlgdisp.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../dialog/tests/prueba_guion.h"
#include "dlgcapa.h"
#include "dlgcimp.h"
#include "dlgforma.h"
#include "defplano_opc.h"
#include "dgtamtxt.h"
#include "dgetivig.h"
#include "fncplano.h"
#include "imprplanent.h"
#include "planos.h"
#include "tipopl.h"
#include "velkstr.h"
#include "dlginfo.h"
#include "genusfon.h"
#include "herram.h"
#include "listaitm.h"
#include "popupitm.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_perifericos.h"
#include "prueba_unidad.h"
#include "recurgen.h"
#include "velkconf.h"
#include "velkperi.h"
#include "velkspy.h"

namespace {

class DialogosPerifericos : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    decltype(Internacional.idioma) idioma_ = 0;
    std::vector<std::string> cajas;

    void SetUp() override
    {
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        prueba_instala_fuentes(unidad.actual());
        prueba_instala_perifericos(unidad);
        setenv("VELK_IMPRESORAS", prueba_perfil_impresoras(unidad).c_str(), 1);
        unsetenv(CONF_VELKTEST);
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        guion.instala(bucle_GetVentanaPrincipal());
    }
    void TearDown() override
    {
        guion.quita();
        pantalla_planta_cierra(&pantalla);
        unsetenv("VELK_IMPRESORAS");
        gen_Termina();
        Internacional.idioma = idioma_;
    }
    static qdlog D() { return dlg_GetDlogPtr(); }
    static qitem I(int16_t id) { return dlg_GetItem(D(), id); }
    static bool en(int16_t id) { return D() != nullptr && D()->id == id; }
    void paso(std::function<void()> f) { guion.paso(std::move(f)); }
    // A click on item id of dialog dlg, through its callback.
    void boton(int16_t dlg, int16_t id)
    {
        paso([=] {
            if (en(dlg)) I(id)->func(D(), I(id), nullptr);
        });
    }
    void teclea(int16_t dlg, int16_t id, const char *t)
    {
        std::string s = t;
        paso([=] {
            if (!en(dlg)) return;
            dlg_SetFoco(D(), I(id), 0);   // as the click gives it
            dlg_SetTextoItem(D(), I(id), s.c_str());
            I(id)->func(D(), I(id), nullptr);
        });
    }
    void elige(int16_t dlg, int16_t id, int16_t entrada)
    {
        paso([=] {
            if (!en(dlg)) return;
            dlg_SetFoco(D(), I(id), 0);
            pop_SetSeleccion(D(), id, entrada);
            I(id)->func(D(), I(id), nullptr);
        });
    }
    void acepta(int16_t dlg)
    {
        paso([=] {
            if (en(dlg)) GuionPrueba::clic_id(dlg_GetItem(D(), 0)->tipo == _BotonOK ? 0 : D()->OKBoton->id);
        });
    }
    void cancela(int16_t dlg)
    {
        paso([=] {
            if (en(dlg)) dlg_TerminaDlog(0);
        });
    }
    // The box open now noted by its text and closed (nothing when none).
    void caja()
    {
        paso([this] {
            qdlog d = D();
            if (d == nullptr || d->id >= 0) return;
            std::string t;
            for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
                const infoDlog_t *r = it->tipo == _UserItem ? di_InfoTexto(it) : nullptr;
                if (r != nullptr && r->ptxt != nullptr) t += r->ptxt;
            }
            cajas.push_back(t);
            dlg_TerminaDlog(0);
        });
    }
    std::string fichero(const char *n) { return UnidadPrueba::lee(unidad.en(std::string("usr/VELK/PLANOS/") + n)); }
};

/* ---------------------------------------------------------------- devices */

// Add with the DXF row selected copies it as the last row; a printer
// copy gets its own settings block; the add button goes grey at eight;
// delete of the last row selects the new last row; accepting writes the
// file, whose devices are read back.
TEST_F(DialogosPerifericos, AnyadirCopiaBorrarYAceptar)
{
    lista_perifericos_t l = {};
    ASSERT_TRUE(perif_lee_perifericos(&l));
    ASSERT_EQ(l.numero, 3);
    ASSERT_NE(l.lista[0].impwin.hDevMode, nullptr);
    paso([&] {
        ASSERT_TRUE(en(DLGDISP_DIALOGO));
        EXPECT_EQ(dlgdisp_fila_seleccionada(), 0);
        EXPECT_TRUE(dlg_ItemVisible(I(DLGDISP_MARCA)));
        EXPECT_FALSE(dlg_ItemVisible(I(DLGDISP_MARCA + 1)));
        EXPECT_FALSE(dlg_ItemVisible(I(9)));   // row 3 hidden
        EXPECT_STREQ(dlg_GetTextoItem(I(6)), PRUEBA_PERIFERICOS[2]);
        EXPECT_EQ(pop_GetSeleccion(D(), 7), 1);   // the DXF row's type
    });
    teclea(DLGDISP_DIALOGO, 6, "Fichero DXF de la obra con un nombre largo");   // selects row 2
    paso([&] { EXPECT_EQ(dlgdisp_fila_seleccionada(), 2); });
    boton(DLGDISP_DIALOGO, DLGDISP_ANYADIR);
    paso([&] {
        ASSERT_EQ(l.numero, 4);
        EXPECT_EQ(dlgdisp_fila_seleccionada(), 3);
        EXPECT_EQ(l.lista[3].tipo, PT_DXF);
        EXPECT_STREQ(l.lista[3].nombre, "Fichero DXF de la obra con un ");   // 30 characters
        EXPECT_STREQ(l.lista[3].dxf.directorio, "\\CAD");
        EXPECT_TRUE(dlg_ItemVisible(I(9)));
    });
    teclea(DLGDISP_DIALOGO, 0, PRUEBA_PERIFERICOS[0]);   // row 0 selected
    boton(DLGDISP_DIALOGO, DLGDISP_ANYADIR);
    paso([&] {
        ASSERT_EQ(l.numero, 5);
        ASSERT_NE(l.lista[4].impwin.hDevMode, nullptr);
        EXPECT_NE(l.lista[4].impwin.hDevMode, l.lista[0].impwin.hDevMode);
        EXPECT_EQ(l.lista[4].impwin.indice_peri, 4);
        EXPECT_EQ(0, memcmp(l.lista[4].impwin.hDevMode->datos, l.lista[0].impwin.hDevMode->datos,
                            l.lista[0].impwin.hDevMode->tam));
    });
    for (int i = 0; i < 4; i++) boton(DLGDISP_DIALOGO, DLGDISP_ANYADIR);
    paso([&] {
        EXPECT_EQ(l.numero, 8);
        EXPECT_FALSE(dlg_ItemHabilitado(I(DLGDISP_ANYADIR)));
        EXPECT_EQ(dlgdisp_fila_seleccionada(), 7);
    });
    boton(DLGDISP_DIALOGO, DLGDISP_ANYADIR);   // a ninth: nothing
    boton(DLGDISP_DIALOGO, DLGDISP_BORRAR);
    boton(DLGDISP_DIALOGO, DLGDISP_BORRAR);
    boton(DLGDISP_DIALOGO, DLGDISP_BORRAR);
    paso([&] {
        EXPECT_EQ(l.numero, 5);
        EXPECT_EQ(dlgdisp_fila_seleccionada(), 4);
        EXPECT_TRUE(dlg_ItemHabilitado(I(DLGDISP_ANYADIR)));
        EXPECT_FALSE(dlg_ItemVisible(I(15)));
    });
    acepta(DLGDISP_DIALOGO);
    EXPECT_EQ(dlgdisp_dialogo_perifericos(&l), 1);
    perif_libera_perifericos(&l);
    ASSERT_TRUE(perif_lee_perifericos(&l));
    ASSERT_EQ(l.numero, 5);
    EXPECT_STREQ(l.lista[2].nombre, "Fichero DXF de la obra con un");   // the file keeps no trailing blank
    EXPECT_EQ(l.lista[3].tipo, PT_DXF);
    EXPECT_EQ(l.lista[4].tipo, PT_IMPR_WIN);
    ASSERT_NE(l.lista[4].impwin.hDevMode, nullptr);   // its own settings file, read back
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/perifwin.dm4")));
    perif_libera_perifericos(&l);
}

// Cancelled: the file as it was.  With no device Add makes a printer named
// by text 188 on installed printer 0, frame on, limits off, format 0; a
// type changed to DXF and back to printer takes the defaults each time.
TEST_F(DialogosPerifericos, SinPerifericosYCambiosDeTipo)
{
    const std::string antes = fichero("perifwin.cfg");
    lista_perifericos_t l = {};
    ASSERT_TRUE(perif_lee_perifericos(&l));
    boton(DLGDISP_DIALOGO, DLGDISP_BORRAR);
    cancela(DLGDISP_DIALOGO);
    EXPECT_EQ(dlgdisp_dialogo_perifericos(&l), 0);
    EXPECT_EQ(fichero("perifwin.cfg"), antes);
    perif_libera_perifericos(&l);

    lista_perifericos_t v = {};
    paso([&] {
        EXPECT_EQ(dlgdisp_fila_seleccionada(), -1);
        EXPECT_FALSE(dlg_ItemVisible(I(0)));
        EXPECT_FALSE(dlg_ItemHabilitado(I(DLGDISP_CONFIGURAR)));
    });
    boton(DLGDISP_DIALOGO, DLGDISP_ANYADIR);
    paso([&] {
        ASSERT_EQ(v.numero, 1);
        const periferico_t &p = v.lista[0];
        EXPECT_EQ(p.tipo, PT_IMPR_WIN);
        EXPECT_EQ(std::string(p.nombre), di_ExpandeTexto("#188#", CIERTO));
        EXPECT_STREQ(p.impwin.nombre, "Laser");
        EXPECT_STREQ(p.impwin.driver, "VIRTUAL");
        EXPECT_EQ(p.marco, 1);
        EXPECT_EQ(p.limites, 0);
        EXPECT_EQ(p.formato, 0);
    });
    elige(DLGDISP_DIALOGO, 2, 1);   // the second installed printer
    paso([&] { EXPECT_STREQ(v.lista[0].impwin.nombre, "Trazador"); });
    elige(DLGDISP_DIALOGO, 1, 1);   // DXF
    paso([&] {
        const periferico_t &p = v.lista[0];
        EXPECT_EQ(p.tipo, PT_DXF);
        EXPECT_STREQ(p.dxf.directorio, "\\CAD");
        EXPECT_STREQ(p.dxf.phi, "%%c");
        EXPECT_EQ(p.dxf.divEscala, 1);
        EXPECT_STREQ(p.dxf.tipoLetra, "monotxt");
    });
    teclea(DLGDISP_DIALOGO, 0, "Planos DXF");
    elige(DLGDISP_DIALOGO, 1, 0);   // printer again: installed printer 0
    paso([&] {
        EXPECT_EQ(v.lista[0].tipo, PT_IMPR_WIN);
        EXPECT_STREQ(v.lista[0].impwin.nombre, "Laser");
        EXPECT_EQ(v.lista[0].impwin.hDevMode, nullptr);
    });
    acepta(DLGDISP_DIALOGO);
    EXPECT_EQ(dlgdisp_dialogo_perifericos(&v), 1);
    perif_libera_perifericos(&v);
    ASSERT_TRUE(perif_lee_perifericos(&v));
    ASSERT_EQ(v.numero, 1);
    EXPECT_STREQ(v.lista[0].nombre, "Planos DXF");
    perif_libera_perifericos(&v);
}

// No installed printer: the box, no dialog.
TEST_F(DialogosPerifericos, SinImpresorasNoSeAbre)
{
    UnidadPrueba::escribe(unidad.en("impresoras.ini"), "[devices]\n");
    lista_perifericos_t l = {};
    caja();
    EXPECT_EQ(dlgdisp_dialogo_perifericos(&l), 0);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("es necesario tener alguna impresora o plotter instalado"), std::string::npos) << cajas[0];
}

/* ---------------------------------------------------------------- device settings */

// A printer of 400 x 270 mm (3999 x 2699 tenths) and a format whose sheet
// is 420 x 297 with margins of 30: with the frame and without the limits
// it needs 360 x 237 mm and is taken; with the limits 420 x 297, refused
// with "#173#".  Landscape is written into the settings block at once and
// dropped by a cancel.
TEST_F(DialogosPerifericos, ConfiguracionDeLaImpresora)
{
    UnidadPrueba::escribe(unidad.en("impresoras.ini"), "[devices]\nGrande=VIRTUAL,LPT2:,300,400,270\n");
    lista_formatos_t f = {};
    f.numFormatos = 2;
    f.formato = static_cast<formato_t *>(mem_calloc(2, sizeof(formato_t)));
    for (int i = 0; i < 2; i++) {
        formato_t &x = f.formato[i];
        snprintf(x.nombre, sizeof x.nombre, "%s", i == 0 ? "A4" : "A3");
        x.margenIzq = x.margenDer = x.margenSup = x.margenInf = i == 0 ? 10 : 30;
        x.numPlanos = 1;
        x.dimPlano = static_cast<dim_plano_t *>(mem_calloc(1, sizeof(dim_plano_t)));
        x.dimPlano[0] = i == 0 ? dim_plano_t{"A4", 297, 210} : dim_plano_t{"A3", 420, 297};
    }
    ASSERT_TRUE(perif_graba_formatos(&f));
    perif_libera_formatos(&f);
    periferico_t p = {};
    p.tipo = PT_IMPR_WIN;
    snprintf(p.impwin.nombre, sizeof p.impwin.nombre, "%s", "Grande");
    snprintf(p.impwin.driver, sizeof p.impwin.driver, "%s", "VIRTUAL");
    snprintf(p.impwin.salida, sizeof p.impwin.salida, "%s", "LPT2:");
    p.marco = 1;
    paso([&] {
        ASSERT_TRUE(en(DLGCIMP_DIALOGO));
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGCIMP_NOMBRE)), "Grande");
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGCIMP_ANCHO)), "399.9");
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGCIMP_ANCHO + 1)), "269.9");
        EXPECT_NE(p.impwin.hDevMode, nullptr);
    });
    elige(DLGCIMP_DIALOGO, DLGCIMP_FORMATO, 1);
    paso([&] { dlg_MarcaItem(I(DLGCIMP_LIMITES), CIERTO); });
    acepta(DLGCIMP_DIALOGO);
    caja();
    paso([&] { dlg_MarcaItem(I(DLGCIMP_LIMITES), FALSO); });
    acepta(DLGCIMP_DIALOGO);
    EXPECT_EQ(dlgcimp_dialogo(&p), 1);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("A3 necesita 420 x 297 mm"), std::string::npos) << cajas[0];
    EXPECT_EQ(p.formato, 1);
    EXPECT_EQ(p.marco, 1);
    EXPECT_EQ(p.limites, 0);

    // landscape clicked: the block's orientation is 2 at once; cancelled: the block goes
    std::vector<uint8_t> orientacion;
    boton(DLGCIMP_DIALOGO, DLGCIMP_HORIZONTAL);
    paso([&] {
        ASSERT_NE(p.impwin.hDevMode, nullptr);
        orientacion.push_back(p.impwin.hDevMode->datos[68]);
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGCIMP_ANCHO)), "269.9");   // the sheet turned
    });
    cancela(DLGCIMP_DIALOGO);
    EXPECT_EQ(dlgcimp_dialogo(&p), 0);
    EXPECT_EQ(orientacion, std::vector<uint8_t>{2});
    EXPECT_EQ(p.impwin.hDevMode, nullptr);
    EXPECT_EQ(p.formato, 1);
}

// The DXF settings: the sign's code, a code typed, a folder refused (the
// previous one stays) and one taken, the radio groups stored.
TEST_F(DialogosPerifericos, ConfiguracionDelFicheroDxf)
{
    char c[8];
    struct {
        const char *phi, *codigo;
    } casos[] = {{"%%c", "0"}, {"\xF8", "248"}, {"", ""}, {"A", "65"}};
    for (const auto &k : casos) {
        dlgfile_codigo_signo(k.phi, c, sizeof c);
        EXPECT_STREQ(c, k.codigo) << k.phi;
    }
    periferico_t p = {};
    p.tipo = PT_DXF;
    dlgdisp_valores_defecto(&p);
    p.dxf.juegoCaracteres = 7;   // another version's value
    paso([&] {
        ASSERT_TRUE(en(DLGFILE_DIALOGO));
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGFILE_CODIGO)), "0");
        EXPECT_TRUE(dlg_ItemMarcado(I(DLGFILE_DIV1)));
        EXPECT_TRUE(dlg_ItemMarcado(I(DLGFILE_NO_AUTOCAD)));
        EXPECT_TRUE(dlg_ItemMarcado(I(DLGFILE_MSDOS)));
    });
    teclea(DLGFILE_DIALOGO, DLGFILE_CODIGO, "248");
    paso([&] {
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGFILE_PHI)), "\xF8");
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGFILE_CODIGO)), "248");
    });
    teclea(DLGFILE_DIALOGO, DLGFILE_CODIGO, "300");   // out of range: the sign's code again
    paso([&] { EXPECT_STREQ(dlg_GetTextoItem(I(DLGFILE_CODIGO)), "248"); });
    for (const char *mala : {"..\\..\\etc", "PLANOS", "\\CAD\\..\\..\\x"}) {
        teclea(DLGFILE_DIALOGO, DLGFILE_DIRECTORIO, mala);
        paso([&] { EXPECT_STREQ(dlg_GetTextoItem(I(DLGFILE_DIRECTORIO)), "\\CAD"); });
    }
    teclea(DLGFILE_DIALOGO, DLGFILE_DIRECTORIO, "\\PLANOS\\DXF");
    paso([&] {
        dlg_MarcaRadioId(D(), 18);
        dlg_MarcaRadioId(D(), DLGFILE_AUTOCAD);
        dlg_MarcaRadioId(D(), DLGFILE_SIN_ACENTOS);
        dlg_SetTextoItem(D(), I(DLGFILE_LETRA), "romans");
    });
    elige(DLGFILE_DIALOGO, DLGFILE_FORMATO, 2);
    acepta(DLGFILE_DIALOGO);
    EXPECT_EQ(dlgfile_dialogo(&p), 1);
    EXPECT_STREQ(p.dxf.directorio, "\\PLANOS\\DXF");
    EXPECT_STREQ(p.dxf.phi, "\xF8");
    EXPECT_STREQ(p.dxf.tipoLetra, "romans");
    EXPECT_EQ(p.dxf.divEscala, 1000);
    EXPECT_EQ(p.dxf.paraAutocad, 1);
    EXPECT_EQ(p.dxf.juegoCaracteres, 2);
    EXPECT_EQ(p.formato, 2);
}

/* ---------------------------------------------------------------- formats */

// Sizes ordered by area after accepting, the default followed.
TEST_F(DialogosPerifericos, HojasOrdenadasPorArea)
{
    lista_formatos_t f = {};
    f.numFormatos = 1;
    f.formato = static_cast<formato_t *>(mem_calloc(1, sizeof(formato_t)));
    f.formato[0].numPlanos = 3;
    f.formato[0].numDefecto = 2;
    f.formato[0].dimPlano = static_cast<dim_plano_t *>(mem_calloc(3, sizeof(dim_plano_t)));
    f.formato[0].dimPlano[0] = {"A4", 297, 210};
    f.formato[0].dimPlano[1] = {"A0", 1188, 840};
    f.formato[0].dimPlano[2] = {"A2", 594, 420};
    dlgforma_ordena_planos(&f);
    EXPECT_STREQ(f.formato[0].dimPlano[0].nombre, "A0");
    EXPECT_STREQ(f.formato[0].dimPlano[1].nombre, "A2");
    EXPECT_STREQ(f.formato[0].dimPlano[2].nombre, "A4");
    EXPECT_EQ(f.formato[0].numDefecto, 1);
    perif_libera_formatos(&f);
}

// A new format: named XXXXXXXXXX with margins 0; a size added with 0 x 0
// fails the close check ("#45#") until edited; 2000 typed as a width is
// refused (2282) and 150 taken; a left margin of 80 is taken when every
// size is wider than 80 plus the right margin, 81 is ignored; a format in
// use is not deleted, and deleting format 1 of three moves a device on
// format 2 to format 1.  The caller's list changes only on acceptance.
TEST_F(DialogosPerifericos, FormatosEditadosYComprobados)
{
    lista_formatos_t f = {};
    perif_crea_formatos_defecto(&f);   // A0 .. A4
    lista_perifericos_t perif = {};
    ASSERT_TRUE(perif_lee_perifericos(&perif));   // devices on formats 0, 1 and 3
    const lista_formatos_t *t = nullptr;
    paso([&] {
        t = dlgforma_lista_trabajo();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(dlgforma_formato_seleccionado(), 0);
        EXPECT_TRUE(dlg_ItemVisible(I(DLGFORMA_HOJAS)));
    });
    boton(DLGFORMA_DIALOGO, DLGFORMA_MENOS_FORMATO);   // format 0 is in use: kept
    paso([&] { EXPECT_EQ(t->numFormatos, 5); });
    paso([&] {
        li_SetCeldaActual(I(DLGFORMA_FORMATOS), 2, 0);
        I(DLGFORMA_FORMATOS)->func(D(), I(DLGFORMA_FORMATOS), nullptr);
        EXPECT_EQ(dlgforma_formato_seleccionado(), 2);
    });
    boton(DLGFORMA_DIALOGO, DLGFORMA_MENOS_FORMATO);   // format 2 (A2) is free
    paso([&] {
        EXPECT_EQ(t->numFormatos, 4);
        EXPECT_EQ(perif.lista[0].formato, 0);
        EXPECT_EQ(perif.lista[1].formato, 1);
        EXPECT_EQ(perif.lista[2].formato, 2);   // was 3
    });
    boton(DLGFORMA_DIALOGO, DLGFORMA_MAS_FORMATO);
    paso([&] {
        ASSERT_EQ(t->numFormatos, 5);
        EXPECT_EQ(dlgforma_formato_seleccionado(), 4);
        EXPECT_STREQ(t->formato[4].nombre, "XXXXXXXXXX");
        EXPECT_EQ(t->formato[4].margenIzq, 0);
        EXPECT_EQ(t->formato[4].numDefecto, -1);
    });
    paso([&] { dlgforma_cambia_celda(DLGFORMA_FORMATOS, 4, 0, "Formato A5 de la obra grande"); });
    boton(DLGFORMA_DIALOGO, DLGFORMA_MAS_HOJA);
    paso([&] {
        ASSERT_EQ(t->formato[4].numPlanos, 1);
        EXPECT_EQ(t->formato[4].numDefecto, 0);
        EXPECT_EQ(t->formato[4].dimPlano[0].dimx, 0);
        EXPECT_STREQ(t->formato[4].dimPlano[0].nombre, "XXX");
    });
    acepta(DLGFORMA_DIALOGO);   // 0 x 0 with margins 0: no room
    caja();
    paso([&] { dlgforma_cambia_celda(DLGFORMA_HOJAS, 0, 1, "2000"); });
    caja();
    paso([&] {
        dlgforma_cambia_celda(DLGFORMA_HOJAS, 0, 1, "150");
        dlgforma_cambia_celda(DLGFORMA_HOJAS, 0, 2, "210");
        dlgforma_cambia_celda(DLGFORMA_HOJAS, 0, 0, "A5 apaisado");
        EXPECT_EQ(t->formato[4].dimPlano[0].dimx, 150);
        EXPECT_STREQ(t->formato[4].dimPlano[0].nombre, "A5 apaisa");
    });
    teclea(DLGFORMA_DIALOGO, DLGFORMA_DER, "5");
    teclea(DLGFORMA_DIALOGO, DLGFORMA_IZQ, "81");   // outside 1..80: ignored
    paso([&] { EXPECT_STREQ(dlg_GetTextoItem(I(DLGFORMA_IZQ)), "0"); });
    teclea(DLGFORMA_DIALOGO, DLGFORMA_IZQ, "80");
    paso([&] { EXPECT_EQ(t->formato[4].margenIzq, 80); });
    teclea(DLGFORMA_DIALOGO, DLGFORMA_DER, "70");   // outside 1..30: ignored
    boton(DLGFORMA_DIALOGO, DLGFORMA_MAS_HOJA);      // a 0 x 0 size: no margin leaves room in it
    teclea(DLGFORMA_DIALOGO, DLGFORMA_DER, "6");
    caja();
    paso([&] {
        EXPECT_EQ(t->formato[4].margenDer, 5);
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGFORMA_DER)), "5");
        EXPECT_EQ(h_LineaEdListaItem(I(DLGFORMA_HOJAS)), 1);
    });
    boton(DLGFORMA_DIALOGO, DLGFORMA_MENOS_HOJA);
    paso([&] { EXPECT_EQ(t->formato[4].numPlanos, 1); });
    paso([&] { EXPECT_EQ(f.numFormatos, 5); });   // the caller's list untouched meanwhile
    acepta(DLGFORMA_DIALOGO);
    EXPECT_EQ(dlgforma_dialogo(&f, &perif), 1);
    ASSERT_EQ(cajas.size(), 3u) << (cajas.empty() ? "" : cajas[0]) << "|" << (cajas.size() > 1 ? cajas[1] : "");
    EXPECT_NE(cajas[0].find("no dejan sitio"), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[1].find("hoja XXX: el ancho y el alto van de 150 a 2000"), std::string::npos) << cajas[1];
    EXPECT_NE(cajas[2].find("no dejan sitio"), std::string::npos) << cajas[2];
    ASSERT_EQ(f.numFormatos, 5);
    EXPECT_STREQ(f.formato[4].nombre, "Formato A5 de la ob");
    EXPECT_EQ(f.formato[4].margenIzq, 80);
    EXPECT_EQ(f.formato[4].dimPlano[0].dimy, 210);
    ASSERT_TRUE(perif_graba_formatos(&f));
    perif_libera_formatos(&f);
    perif_libera_perifericos(&perif);
}

/* ---------------------------------------------------------------- beam text sizes */

// Two sizes and a thickness changed and accepted: VIGAS.PLT holds them and
// the rest as stored; changes cancelled leave the file's bytes as they
// were, and the next opening shows the stored values again.
TEST_F(DialogosPerifericos, TamanyosDeTextoDeLosPlanosDeVigas)
{
    defplano_vigas_t v = {};
    defplano_vigas_defecto(&v);
    v.tam[0] = 1;
    v.tam[8] = 3;
    v.grosor[4] = 0;
    ASSERT_TRUE(defplano_graba_vigas(&v));
    std::vector<int16_t> vistos;
    paso([&] {
        ASSERT_TRUE(en(DGTAMTXT_DIALOGO));
        for (int16_t id : {16, 24, 29}) vistos.push_back(pop_GetSeleccion(D(), id));
    });
    elige(DGTAMTXT_DIALOGO, 16, 4);
    elige(DGTAMTXT_DIALOGO, 20, 0);
    elige(DGTAMTXT_DIALOGO, 27, 3);
    acepta(DGTAMTXT_DIALOGO);
    EXPECT_EQ(dgtamtxt_dialogo(), 1);
    EXPECT_EQ(vistos, (std::vector<int16_t>{1, 3, 0}));
    defplano_vigas_t leido = {};
    ASSERT_TRUE(defplano_lee_vigas(&leido));
    defplano_vigas_t esperado = v;
    esperado.tam[0] = 4;
    esperado.tam[4] = 0;
    esperado.grosor[2] = 3;
    for (int k = 0; k < 9; k++) EXPECT_EQ(leido.tam[k], esperado.tam[k]) << k;
    for (int k = 0; k < 5; k++) EXPECT_EQ(leido.grosor[k], esperado.grosor[k]) << k;

    const std::string antes = fichero("VIGAS.PLT");
    vistos.clear();
    elige(DGTAMTXT_DIALOGO, 16, 0);
    cancela(DGTAMTXT_DIALOGO);
    EXPECT_EQ(dgtamtxt_dialogo(), 0);
    EXPECT_EQ(fichero("VIGAS.PLT"), antes);
    paso([&] { vistos.push_back(pop_GetSeleccion(D(), 16)); });
    cancela(DGTAMTXT_DIALOGO);
    EXPECT_EQ(dgtamtxt_dialogo(), 0);
    EXPECT_EQ(vistos, std::vector<int16_t>{4});
}

/* ---------------------------------------------------------------- beam labels and envelopes */

plano_t envolvente(int16_t m, int16_t c, int16_t t, uint8_t pm, uint8_t pc)
{
    plano_t p = {};
    p.tipo = PLANO_ENVOL_VIGAS;
    pl_envol_vigas_t &o = p.u.pl_envol_vigas;
    o.dibujarMomentos = m;
    o.dibujarCortantes = c;
    o.dibujarTorsores = t;
    o.porcentajeMomentos = pm;
    o.porcentajeCortantes = pc;
    o.divEscala = 50;
    o.tamanyoVertical = 120;
    return p;
}

// The shares of the diagrams' height as the close check takes them: a
// table of what is drawn, the shares typed, and what is stored or said.
TEST_F(DialogosPerifericos, EnvolventesDeVigasSusDiagramasYSusPartes)
{
    struct Caso {
        const char *nombre;
        int16_t m, c, t;      // drawn after the edit
        const char *pm, *pc;  // typed (nullptr: untouched)
        const char *caja;     // the close check's word, nullptr when accepted
        uint8_t gm, gc;       // stored afterwards
        const char *torsion;  // item 13 before accepting
    } casos[] = {
        {"momentos y cortantes 40 + 60", 1, 1, 0, "40", "60", nullptr, 40, 60, nullptr},
        {"40 + 50 sin torsores", 1, 1, 0, "40", "50", "deben sumar 100", 70, 30, nullptr},
        {"40 + 50 con torsores", 1, 1, 1, "40", "50", nullptr, 40, 50, "10"},
        {"solo torsores: las partes guardadas siguen", 0, 0, 1, nullptr, nullptr, nullptr, 70, 30, nullptr},
        {"60 + 50 con torsores", 1, 1, 1, "60", "50", "deben sumar 100", 70, 30, "XX"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        plano_t p = envolvente(1, 1, 0, 70, 30);
        cajas.clear();
        std::string torsion;
        // the boxes' marks set as clicks do (the last one kept)
        paso([&] {
            ASSERT_TRUE(en(DGENVVIG_DIALOGO));
            EXPECT_TRUE(dlg_ItemVisible(I(DGENVVIG_PORC_MOMENTOS)));
            EXPECT_FALSE(dlg_ItemVisible(I(DGENVVIG_PORC_TORSORES)));
            for (auto [id, v] : {std::pair<int16_t, int16_t>{DGENVVIG_TORSORES, k.t}, {DGENVVIG_MOMENTOS, k.m},
                                 {DGENVVIG_CORTANTES, k.c}}) {
                dlg_MarcaItem(I(id), v != 0);
                I(id)->func(D(), I(id), nullptr);
            }
        });
        if (k.pm != nullptr) teclea(DGENVVIG_DIALOGO, DGENVVIG_PORC_MOMENTOS, k.pm);
        if (k.pc != nullptr) teclea(DGENVVIG_DIALOGO, DGENVVIG_PORC_CORTANTES, k.pc);
        paso([&] {
            if (dlg_ItemVisible(I(DGENVVIG_PORC_TORSORES))) torsion = dlg_GetTextoItem(I(DGENVVIG_PORC_TORSORES));
        });
        acepta(DGENVVIG_DIALOGO);
        if (k.caja != nullptr) {
            caja();
            cancela(DGENVVIG_DIALOGO);
        }
        EXPECT_EQ(dgenvvig_opciones(&p, 0), k.caja == nullptr ? 1 : 0);
        if (k.caja != nullptr) {
            ASSERT_EQ(cajas.size(), 1u);
            EXPECT_NE(cajas[0].find(k.caja), std::string::npos) << cajas[0];
        } else {
            EXPECT_TRUE(cajas.empty()) << cajas[0];
            EXPECT_EQ(p.u.pl_envol_vigas.dibujarTorsores, k.t);
        }
        EXPECT_EQ(p.u.pl_envol_vigas.porcentajeMomentos, k.gm);
        EXPECT_EQ(p.u.pl_envol_vigas.porcentajeCortantes, k.gc);
        EXPECT_EQ(torsion, k.torsion != nullptr ? k.torsion : "");
    }
    // the only diagram drawn cannot be switched off; with sinDialogo nothing opens
    plano_t p = envolvente(1, 0, 0, 100, 0);
    paso([&] {
        dlg_MarcaItem(I(DGENVVIG_MOMENTOS), FALSO);
        I(DGENVVIG_MOMENTOS)->func(D(), I(DGENVVIG_MOMENTOS), nullptr);
        EXPECT_TRUE(dlg_ItemMarcado(I(DGENVVIG_MOMENTOS)));
        EXPECT_FALSE(dlg_ItemVisible(I(DGENVVIG_PORC_MOMENTOS)));
    });
    teclea(DGENVVIG_DIALOGO, DGENVVIG_TAMANYO, "70000");   // above the field: not taken
    teclea(DGENVVIG_DIALOGO, DGENVVIG_ESCALA, "75");
    elige(DGENVVIG_DIALOGO, DGENVVIG_PERIFERICO, 2);
    acepta(DGENVVIG_DIALOGO);
    EXPECT_EQ(dgenvvig_opciones(&p, 0), 1);
    EXPECT_EQ(p.u.pl_envol_vigas.tamanyoVertical, 120);
    EXPECT_EQ(p.u.pl_envol_vigas.divEscala, 75);
    EXPECT_EQ(p.periferico, 2);
    EXPECT_EQ(dgenvvig_opciones(&p, 1), 1);
    plano_t otro = {};
    otro.tipo = PLANO_VIGAS;
    EXPECT_EQ(dgenvvig_opciones(&otro, 1), 0);
}

// The label plan: by floors, a divisor (600 refused, 75 taken), the header
// and the device, stored on acceptance only.  Its settings button edits
// ETIQUETA.PLT, written after a cancel with the values read, and after an
// accept with the new ones.
TEST_F(DialogosPerifericos, EtiquetasDeVigasYSuConfiguracion)
{
    plano_t p = {};
    p.tipo = PLANO_ETIQ_VIGAS;
    p.u.pl_etiq_vigas.divEscala = 50;
    p.u.pl_etiq_vigas.cabeceraEtiqueta = cad_duplica("Vigas");
    boton(DGETIVIG_DIALOGO, DGETIVIG_POR_PLANTAS);
    teclea(DGETIVIG_DIALOGO, DGETIVIG_ESCALA, "600");
    paso([&] { EXPECT_STREQ(dlg_GetTextoItem(I(DGETIVIG_ESCALA)), "50"); });
    teclea(DGETIVIG_DIALOGO, DGETIVIG_ESCALA, "75");
    teclea(DGETIVIG_DIALOGO, DGETIVIG_CABECERA, "Etiquetas de la planta 1");
    elige(DGETIVIG_DIALOGO, DGETIVIG_PERIFERICO, 1);
    cancela(DGETIVIG_DIALOGO);
    EXPECT_EQ(dgetivig_opciones(&p, 0), 0);
    EXPECT_STREQ(p.u.pl_etiq_vigas.cabeceraEtiqueta, "Vigas");
    EXPECT_EQ(p.u.pl_etiq_vigas.divEscala, 50);

    // the settings: cancelled (the file written as read), then accepted
    std::filesystem::remove(unidad.en("usr/VELK/PLANOS/ETIQUETA.PLT"));
    defplano_etiquetas_t defecto = {};
    defplano_etiquetas_defecto(&defecto);
    for (int16_t fin : {0, 1}) {
        boton(DGETIVIG_DIALOGO, DGETIVIG_CONFIGURA);
        elige(DGCFGETI_DIALOGO, 15, 4);
        paso([&] {
            dlg_MarcaRadioId(D(), 46);
            I(46)->func(D(), I(46), nullptr);
            dlg_MarcaItem(I(47), !dlg_ItemMarcado(I(47)));
            I(47)->func(D(), I(47), nullptr);
        });
        if (fin == 1) acepta(DGCFGETI_DIALOGO);
        else cancela(DGCFGETI_DIALOGO);
        boton(DGETIVIG_DIALOGO, DGETIVIG_POR_PLANTAS);
        teclea(DGETIVIG_DIALOGO, DGETIVIG_ESCALA, "75");
        teclea(DGETIVIG_DIALOGO, DGETIVIG_CABECERA, "Etiquetas de la planta 1");
        elige(DGETIVIG_DIALOGO, DGETIVIG_PERIFERICO, 1);
        acepta(DGETIVIG_DIALOGO);
        EXPECT_EQ(dgetivig_opciones(&p, 0), 1);
        defplano_etiquetas_t e = {};
        ASSERT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/ETIQUETA.PLT"))) << fin;
        defplano_lee_etiquetas(&e);
        EXPECT_EQ(e.e1_tam, fin == 1 ? 4 : defecto.e1_tam) << fin;
        EXPECT_EQ(e.longitudBarras, fin == 1 ? 2 : defecto.longitudBarras) << fin;
        EXPECT_EQ(e.descripcionMontaje, fin == 1 ? !defecto.descripcionMontaje : defecto.descripcionMontaje) << fin;
        EXPECT_EQ(e.e2_grosor, defecto.e2_grosor);
    }
    EXPECT_STREQ(p.u.pl_etiq_vigas.cabeceraEtiqueta, "Etiquetas de la planta 1");
    EXPECT_EQ(p.u.pl_etiq_vigas.divEscala, 75);
    EXPECT_EQ(p.u.pl_etiq_vigas.por_plantas, 1);
    EXPECT_EQ(p.periferico, 1);
    cad_libera(p.u.pl_etiq_vigas.cabeceraEtiqueta);
}

// The envelope view's run on an empty list makes its one plan, opens its
// options and writes the job's LPN list when they are accepted; cancelled,
// no list; in a batch mode no dialog, the list written.  A list of another
// kind's plans is refused and left as it is.
TEST_F(DialogosPerifericos, ElPlanoUnicoDeLaVistaDeEnvolventes)
{
    const char *carpeta = "/usr/VELK/Q8W/DATOS/PRUEBA.DAT";
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT"));
    const std::filesystem::path lpn = unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/PRUEBA.LPN");
    fncPlanos *f = fncplano_crea_envolventes(nullptr, nullptr);
    ASSERT_NE(f, nullptr);
    for (int16_t fin : {0, 1}) {
        tipo_plano_t t = {};
        if (fin == 1) teclea(DGENVVIG_DIALOGO, DGENVVIG_ESCALA, "80");
        if (fin == 1) acepta(DGENVVIG_DIALOGO);
        else cancela(DGENVVIG_DIALOGO);
        EXPECT_EQ(imprplan_selecciona_vigas_portico("PRUEBA", &t, PRG_TRABEX_ENVOLVENTES, carpeta, BATCH_NO, f), fin);
        ASSERT_EQ(t.numero, 1);
        EXPECT_EQ(t.lista[0].tipo, PLANO_ENVOL_VIGAS);
        EXPECT_TRUE(t.lista[0].dibujar);
        EXPECT_EQ(std::filesystem::exists(lpn), fin == 1) << fin;
        tpl_libera_tipo_plano(&t);
    }
    tipo_plano_t leida = {};
    ASSERT_TRUE(tpl_lee_tipo_plano("PRUEBA", carpeta, "LPN", &leida, 3, 0, 3, 6, nullptr, nullptr, 0, nullptr));
    ASSERT_EQ(leida.numero, 1);
    EXPECT_EQ(leida.lista[0].u.pl_envol_vigas.divEscala, 80);
    // batch: no dialog, written
    EXPECT_EQ(imprplan_selecciona_vigas_portico("PRUEBA", &leida, PRG_TRABEX_ENVOLVENTES, carpeta, BATCH_COMPONER, f), 1);
    tpl_libera_tipo_plano(&leida);
    // another kind's list: refused, the file as it was
    const std::string antes = UnidadPrueba::lee(lpn);
    tipo_plano_t otra = {};
    otra.numero = 1;
    otra.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
    otra.lista[0].tipo = PLANO_VIGAS;
    caja();
    EXPECT_EQ(imprplan_selecciona_vigas_portico("PRUEBA", &otra, PRG_TRABEX_ENVOLVENTES, carpeta, BATCH_NO, f), 0);
    EXPECT_EQ(UnidadPrueba::lee(lpn), antes);
    tpl_libera_tipo_plano(&otra);
    fncplano_libera(f);
}

}   // namespace

/* ---------------------------------------------------------------- layers */

namespace {

struct TablaCapas {
    capas_t c = {};
    TablaCapas() { capa_lee_capas_usuario(PLANO_PLANTA, &c); }
    ~TablaCapas() { capa_libera_capas(&c); }
    componenteCapa_t &k(uint16_t g, uint16_t i) { return c.grupos[g].componentes[i]; }
    // Every name made one the close check takes (the catalog's default
    // names hold blanks).
    void nombres_validos()
    {
        for (uint16_t g = 0; g < c.numGrupos; g++)
            for (uint16_t i = 0; i < c.grupos[g].numComponentes; i++) {
                std::string n = k(g, i).nomCapa;
                for (char &ch : n)
                    if (!isalnum((unsigned char)ch) || (unsigned char)ch > 127) ch = '_';
                capa_cambia_nombre_capa(&k(g, i), n.c_str());
            }
    }
};

}   // namespace

// In one group: a renamed layer takes the colour of the last component
// already on that name; a new colour goes to every component of the group
// on the same name (not to another group's); colours outside 1..250 or not
// numbers are not stored.  Accepted: the caller's table holds the edits and
// the kind's .CAP file written from it holds them.
TEST_F(DialogosPerifericos, CapasRenombradasYRecoloreadas)
{
    TablaCapas t;
    t.nombres_validos();
    ASSERT_GE(t.c.numGrupos, 2);
    ASSERT_GE(t.c.grupos[0].numComponentes, 3);
    capa_cambia_nombre_capa(&t.k(0, 0), "UNA");
    t.k(0, 0).color = 1;
    for (uint16_t i = 1; i < 3; i++) capa_cambia_nombre_capa(&t.k(0, i), "OTRA");
    t.k(0, 1).color = 2;
    t.k(0, 2).color = 3;
    capa_cambia_nombre_capa(&t.k(1, 0), "OTRA");
    t.k(1, 0).color = 5;
    const capas_t *w = nullptr;
    paso([&] {
        w = dlgcapa_capas_trabajo();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(dlgcapa_grupo_actual(), 0);
        EXPECT_STREQ(dlg_GetTextoItem(I(DLGCAPA_DESCRIPCION)), t.c.descripcion);
        EXPECT_EQ(li_GetNumLineas(I(DLGCAPA_GRUPOS)), t.c.numGrupos);
        EXPECT_EQ(li_GetNumLineas(I(DLGCAPA_COMPONENTES)), t.c.grupos[0].numComponentes);
        EXPECT_STREQ(li_TextoCelda(I(DLGCAPA_COMPONENTES), 0, 1), "UNA");
    });
    paso([&] {
        dlgcapa_cambia_celda(0, 1, "OTRA");   // two on OTRA: the last one's colour
        EXPECT_EQ(w->grupos[0].componentes[0].color, 3);
        dlgcapa_cambia_celda(1, 1, "NUEVA");   // nobody on it: its own colour
        EXPECT_EQ(w->grupos[0].componentes[1].color, 2);
        for (const char *malo : {"0", "251", "x", "", "12a"}) {
            dlgcapa_cambia_celda(0, 2, malo);
            EXPECT_EQ(w->grupos[0].componentes[0].color, 3) << malo;
        }
        dlgcapa_cambia_celda(2, 2, "250");
        EXPECT_EQ(w->grupos[0].componentes[0].color, 250);   // same name in the group
        EXPECT_EQ(w->grupos[0].componentes[2].color, 250);
        EXPECT_EQ(w->grupos[0].componentes[1].color, 2);     // NUEVA
        EXPECT_EQ(w->grupos[1].componentes[0].color, 5);     // another group
        EXPECT_EQ(t.k(0, 0).color, 1);                       // the caller's table untouched so far
        // a second layer dialog is refused: the first keeps its copy and stays
        TablaCapas otra;
        qdlog antes = D();
        EXPECT_EQ(dlgcapa_dialogo_capas(PLANO_PLANTA, &otra.c), 0);
        EXPECT_EQ(D(), antes);
        EXPECT_EQ(dlgcapa_capas_trabajo(), w);
        EXPECT_EQ(w->grupos[0].componentes[0].color, 250);
    });
    paso([&] {   // the second group chosen in item 1
        li_SetCeldaActual(I(DLGCAPA_GRUPOS), 1, 0);
        I(DLGCAPA_GRUPOS)->func(D(), I(DLGCAPA_GRUPOS), nullptr);
        EXPECT_EQ(dlgcapa_grupo_actual(), 1);
        EXPECT_EQ(li_GetNumLineas(I(DLGCAPA_COMPONENTES)), t.c.grupos[1].numComponentes);
        dlgcapa_cambia_celda(0, 2, "9");
        EXPECT_EQ(w->grupos[1].componentes[0].color, 9);
        EXPECT_EQ(w->grupos[0].componentes[2].color, 250);
    });
    acepta(DLGCAPA_DIALOGO);
    ASSERT_EQ(dlgcapa_dialogo_capas(PLANO_PLANTA, &t.c), 1);
    EXPECT_EQ(dlgcapa_capas_trabajo(), nullptr);
    EXPECT_STREQ(t.k(0, 0).nomCapa, "OTRA");
    EXPECT_STREQ(t.k(0, 1).nomCapa, "NUEVA");
    EXPECT_EQ(t.k(0, 0).color, 250);
    EXPECT_EQ(t.k(1, 0).color, 9);

    ASSERT_TRUE(capa_graba_capas_usuario(PLANO_PLANTA, &t.c));
    const std::string f = fichero("PLANTA.CAP");
    EXPECT_NE(f.find("NUEVA"), std::string::npos);
    TablaCapas leida;
    EXPECT_STREQ(leida.k(0, 1).nomCapa, "NUEVA");
    EXPECT_EQ(leida.k(0, 2).color, 250);
    EXPECT_EQ(leida.k(1, 0).color, 9);
}

// The installation's own layer names hold blanks and accented letters: a
// fresh table passes the close check as it stands, and so does a name
// typed with them.
TEST_F(DialogosPerifericos, LosNombresDeLaInstalacionSeAceptan)
{
    TablaCapas t;
    bool conBlanco = false;
    for (uint16_t g = 0; g < t.c.numGrupos; g++)
        for (uint16_t i = 0; i < t.c.grupos[g].numComponentes; i++)
            conBlanco = conBlanco || strchr(t.k(g, i).nomCapa, ' ') != nullptr;
    ASSERT_TRUE(conBlanco);
    paso([&] { dlgcapa_cambia_celda(1, 1, "T\xA1tulos del plano"); });
    acepta(DLGCAPA_DIALOGO);
    ASSERT_EQ(dlgcapa_dialogo_capas(PLANO_PLANTA, &t.c), 1);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    EXPECT_STREQ(t.k(0, 1).nomCapa, "T\xA1tulos del plano");
}

// Accepting checks every name with its trailing blanks removed: empty
// "#836#", a bad character "#837#" with it; the dialog stays open.  A
// cancel after that, or after the defaults were restored, leaves the
// caller's table as it was.
TEST_F(DialogosPerifericos, CapasComprobadasAlAceptarYPorDefecto)
{
    TablaCapas t;
    const std::string nombre1 = t.k(0, 1).nomCapa;
    const capas_t *w = nullptr;
    paso([&] {
        w = dlgcapa_capas_trabajo();
        ASSERT_NE(w, nullptr);
        dlgcapa_cambia_celda(0, 1, "   ");
        dlgcapa_cambia_celda(1, 1, "BIEN  ");
    });
    acepta(DLGCAPA_DIALOGO);
    caja();
    paso([&] {
        ASSERT_TRUE(en(DLGCAPA_DIALOGO));   // kept open
        EXPECT_STREQ(w->grupos[0].componentes[0].nomCapa, "");
        dlgcapa_cambia_celda(0, 1, "CAPA  ");
    });
    const char *malos[] = {"CAPA.1", "A/B", "X*Y"};   // a blank and the OEM letters are taken (below)
    for (const char *m : malos) {
        paso([&, m] { dlgcapa_cambia_celda(1, 1, m); });
        acepta(DLGCAPA_DIALOGO);
        caja();
        paso([&] {
            EXPECT_TRUE(en(DLGCAPA_DIALOGO));
            EXPECT_STREQ(w->grupos[0].componentes[0].nomCapa, "CAPA");   // trimmed by the check
        });
    }
    std::string defecto0;
    {
        capas_t d = {};
        capa_capas_por_defecto(PLANO_PLANTA, &d);
        defecto0 = d.grupos[0].componentes[0].nomCapa;
        capa_libera_capas(&d);
    }
    paso([&] { I(DLGCAPA_DEFECTO)->func(D(), I(DLGCAPA_DEFECTO), nullptr); });   // asked: no
    caja();
    paso([&] {
        EXPECT_STREQ(w->grupos[0].componentes[0].nomCapa, "CAPA");
        I(DLGCAPA_DEFECTO)->func(D(), I(DLGCAPA_DEFECTO), nullptr);   // asked again: yes
    });
    paso([&] {
        ASSERT_TRUE(D() != nullptr && D()->id < 0);
        dlg_TerminaDlog(1);
    });
    paso([&] {
        ASSERT_TRUE(en(DLGCAPA_DIALOGO));
        EXPECT_EQ(w->grupos[0].componentes[0].nomCapa, defecto0);   // the stored override gone too
        EXPECT_EQ(w->grupos[0].componentes[1].nomCapa, nombre1);
    });
    cancela(DLGCAPA_DIALOGO);
    capa_cambia_nombre_capa(&t.k(0, 0), "GUARDADA");   // as a stored override shown at opening
    EXPECT_EQ(dlgcapa_dialogo_capas(PLANO_PLANTA, &t.c), 0);
    ASSERT_EQ(cajas.size(), 5u);
    EXPECT_NE(cajas[0].find(t.k(0, 0).nomComponente), std::string::npos);
    EXPECT_NE(cajas[1].find("\".\""), std::string::npos);
    EXPECT_NE(cajas[2].find("\"/\""), std::string::npos);
    EXPECT_STREQ(t.k(0, 0).nomCapa, "GUARDADA");
    EXPECT_EQ(t.k(0, 1).nomCapa, nombre1);
    EXPECT_NE(defecto0, "GUARDADA");
}
