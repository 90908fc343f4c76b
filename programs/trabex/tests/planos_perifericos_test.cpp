// The configuration dialog's plans button as a user meets it, on the
// example job: the sheet formats dialog opens on the installation's
// formats, a margin is changed and a format added and dropped again after
// the close check refused it; accepted, the devices dialog follows, where
// the DXF device is copied, its copy sent to another folder through its
// settings and tested (the composition's test sheet, a DXF file in that
// folder), and the laser printer's test page is printed on the platform's
// virtual printer.  The files are checked after accepting, and after a
// cancel they are as they were.  Headless and on X11.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dlgcimp.h"
#include "dlgdisp.h"
#include "dlgforma.h"
#include "plat_entrada.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "velkperi.h"
#include "velkspy.h"
#include "ventanas_sesion.h"

namespace {

const int16_t F = DLGFORMA_DIALOGO, P = DLGDISP_DIALOGO;

class TrabexPlanosPerifericos : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    std::filesystem::path paginas;
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        paginas = unidad.en("IMPRESION");
        std::filesystem::create_directories(paginas);
        std::filesystem::create_directories(unidad.en("PLANOS/PRUEBA"));
    }
    static void borra_y_teclea(GuionSesion &g, int16_t d, int16_t item, const char *texto)
    {
        g.clic_item(d, item).tecla_item(d, item, PLAT_VK_END);
        for (int i = 0; i < 8; i++) g.tecla_item(d, item, PLAT_VK_BACK);
        g.teclas_item(d, item, texto);
    }
    ResultadoSesion corre_con_impresora(const GuionSesion &g)
    {
        EntornoPrueba e("HOJA_PRUEBA", "1");
        e.pon("VELK_IMPRESION", "/IMPRESION");   // on the program's drive
        return corre(g, GetParam());
    }
    std::string planos(const char *n) { return UnidadPrueba::lee(unidad.en(std::string("usr/VELK/PLANOS/") + n)); }
};

TEST_P(TrabexPlanosPerifericos, FormatosYPerifericosAceptados)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.boton_estado(22).clic_item(9100, 6);
    // formats: A0 (selected) gets a top margin of 25; a new format with a
    // 0 x 0 size leaves no room ("#45#"), without it no size ("#46#"), deleted
    borra_y_teclea(g, F, DLGFORMA_SUP, "25");
    g.clic_item(F, DLGFORMA_MAS_FORMATO).clic_item(F, DLGFORMA_MAS_HOJA);
    g.clic_aceptar(F);   // a test run writes the boxes to its message list
    g.clic_item(F, DLGFORMA_MENOS_HOJA).clic_aceptar(F);
    g.clic_item(F, DLGFORMA_MENOS_FORMATO).clic_aceptar(F);
    // devices: the DXF row copied, its copy's folder changed and tested
    g.clic_item(P, 6).clic_item(P, DLGDISP_ANYADIR);
    g.clic_item(P, DLGDISP_CONFIGURAR);
    borra_y_teclea(g, DLGFILE_DIALOGO, DLGFILE_DIRECTORIO, "\\PLANOS\\PRUEBA");
    g.clic_aceptar(DLGFILE_DIALOGO);
    g.clic_item(P, DLGDISP_HOJA_PRUEBA);
    // the laser printer's test page
    g.clic_item(P, 0).clic_item(P, DLGDISP_HOJA_PRUEBA);
    g.clic_aceptar(P).clic_cancelar(9100);
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_con_impresora(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("no dejan sitio"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("al menos una hoja"), std::string::npos) << r.ficheros[MENSAJES];

    lista_formatos_t f = {};
    ASSERT_TRUE(perif_lee_formatos(&f));
    ASSERT_EQ(f.numFormatos, 5);
    EXPECT_EQ(f.formato[0].margenSup, 25);
    EXPECT_EQ(f.formato[0].dimPlano[0].dimx, 1188);
    perif_libera_formatos(&f);

    lista_perifericos_t l = {};
    ASSERT_TRUE(perif_lee_perifericos(&l)) << planos("perifwin.cfg");
    ASSERT_EQ(l.numero, 4) << planos("perifwin.cfg");
    EXPECT_EQ(l.lista[3].tipo, PT_DXF);
    EXPECT_STREQ(l.lista[3].nombre, PRUEBA_PERIFERICOS[2]);
    EXPECT_STREQ(l.lista[3].dxf.directorio, "\\planos\\prueba");   // as typed
    EXPECT_STREQ(l.lista[2].dxf.directorio, "\\CAD");
    perif_libera_perifericos(&l);

    // the test sheet of the DXF copy, in its folder
    const std::string dxf = UnidadPrueba::lee(unidad.en("PLANOS/PRUEBA/PRUEBA.DXF"));
    ASSERT_GT(dxf.size(), 100u) << r.ficheros[MENSAJES];
    EXPECT_EQ(dxf.substr(dxf.size() - 10), std::string("  0\r\nEOF\r\n"));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("CAD/PRUEBA.DXF")));
    {   // read back by ezdxf without audit errors: the pattern's lines and texts on its layer
        const std::filesystem::path salida = unidad.en("capas.txt");
        const std::string orden = "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
                                  "m = d.modelspace(); f = open(sys.argv[2], 'w'); "
                                  "f.write('%d %d %s' % (len(m.query('LINE')), len(m.query('TEXT')), "
                                  "' '.join(sorted(set(e.dxf.layer for e in m))))); f.close(); "
                                  "sys.exit(1 if d.audit().has_errors else 0)\" '" +
                                  unidad.en("PLANOS/PRUEBA/PRUEBA.DXF").string() + "' '" + salida.string() + "'";
        ASSERT_EQ(std::system(orden.c_str()), 0);
        std::istringstream in(UnidadPrueba::lee(salida));
        int lineas = 0, textos = 0;
        std::string capa;
        in >> lineas >> textos >> capa;
        EXPECT_GE(lineas, 2);   // the two axes at least
        EXPECT_GE(textos, 9);   // the axes' captions and the numbered texts
        EXPECT_EQ(capa, "DXF_LAYER");
    }
    // the printer's test page: a page image and its transcript
    int png = 0;
    std::string transcripcion;
    for (const auto &e : std::filesystem::directory_iterator(paginas)) {
        if (e.path().extension() == ".png") png++;
        if (e.path().extension() == ".txt") transcripcion += UnidadPrueba::lee(e.path());
    }
    std::string todas;
    for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en("")))
        if (e.path().extension() == ".png" || e.path().extension() == ".txt") todas += e.path().string() + "\n";
    EXPECT_EQ(png, 1) << r.ficheros[MENSAJES] << todas;
    EXPECT_NE(transcripcion.find("gina de Prueba de Laser"), std::string::npos) << transcripcion;
}

// Cancelled formats: neither file is written, no devices dialog.  Accepted
// formats with the devices cancelled: the devices as they were.
TEST_P(TrabexPlanosPerifericos, CanceladosNoCambianLosFicheros)
{
    VENTANAS_DE_SESION(GetParam());
    const std::string formatos = planos("formatos.cfg"), perif = planos("perifwin.cfg");
    GuionSesion g;
    g.boton_estado(22).clic_item(9100, 6);
    borra_y_teclea(g, F, DLGFORMA_SUP, "25");
    g.clic_cancelar(F);
    g.clic_item(9100, 6).clic_aceptar(F);
    g.clic_item(P, 6).clic_item(P, DLGDISP_ANYADIR).clic_item(P, DLGDISP_BORRAR).clic_item(P, DLGDISP_BORRAR);
    g.clic_cancelar(P).clic_cancelar(9100);
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_con_impresora(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(planos("formatos.cfg"), formatos);
    EXPECT_EQ(planos("perifwin.cfg"), perif);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosPerifericos, ::testing::Values("headless", "x11"));

}   // namespace
