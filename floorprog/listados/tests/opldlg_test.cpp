// Tests of the listing output dialogs, run modally with scripted steps: the
// group list (marks, double click, select all and none with group 0), the
// beam reinforcement dialog cancelled and accepted to a file (the page
// length raised to 10, the marks of no force kind, the typed name
// refused), the shared dialog (tipo 1 and group 0, the current group taken
// when none is chosen, the confirmation refused), the label dialog, and the
// listing files dialog reached from the extension button.
#include "opldlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../../dialog/tests/prueba_guion.h"
#include "../../tests/cajas_dialogo.h"
#include "bucledlg.h"
#include "defectos.h"
#include "fichplan.h"
#include "listaitm.h"
#include "oplfich.h"
#include "planta.h"
#include "plantesp.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "prueba_tinta.h"
#include "textuni.h"
#include "tramada.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

class DialogosListado : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    std::filesystem::path antes_, carpeta_;
    char *nombre_ = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        antes_ = std::filesystem::current_path();
        carpeta_ = unidad.en("trabajo");
        std::filesystem::create_directories(carpeta_);
        std::filesystem::current_path(carpeta_);
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        nombre_ = cad_duplica("\\OBRAS\\CASA.Q8E");
        vdefObra.nombre = nombre_;
        oplisten_libera_seleccion_grupos();
        lst_asigna_lineas_pagina(60);
        lst_asigna_a_fichero(0);
        lst_asigna_negrita(0);
        lst_asigna_bits_armado(0x07);
        lst_asigna_opc_fuerzas(1, 0, 0);
    }
    void TearDown() override
    {
        oplisten_libera_seleccion_grupos();
        ple_termina();
        vdefObra.nombre = NULL;
        cad_libera(nombre_);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        std::filesystem::current_path(antes_);
        PruebaPlanta::TearDown();
    }
    // The dialog run with the steps given, one a tick.
    template <class F> int16_t corre(std::vector<GuionPrueba::paso_t> pasos, F &&dialogo)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (auto &p : pasos) guion.paso(p);
        const int16_t r = dialogo();
        guion.quita();
        return r;
    }
    static GuionPrueba::paso_t clic(int16_t id) { return [id] { GuionPrueba::clic_id(id); }; }
    static GuionPrueba::paso_t doble_clic(int16_t lin)
    {
        return [lin] { opl_doble_clic_grupo(dlg_GetDlogPtr(), dlg_GetItem(dlg_GetDlogPtr(), 0), lin, 1); };
    }
    static GuionPrueba::paso_t texto(int16_t id, const char *t)
    {
        return [id, t] {
            qdlog d = dlg_GetDlogPtr();
            dlg_SetTextoItem(d, dlg_GetItem(d, id), t);
        };
    }
    static std::string seleccion()
    {
        std::string s;
        const uint8_t *sel = oplisten_seleccion_grupos();
        for (size_t g = 0; g <= vdefObra.numGrupos; g++) s += sel[g] ? '1' : '0';
        return s;
    }
    static std::string ruta(int tipo, const char *nombre)
    {
        opl_ficheros_listados_t r;
        opl_lee_ficheros_listados(&r);
        char t[128];
        EXPECT_TRUE(opl_nombre_fichero_listado(&r, tipo, nombre, t, sizeof t));
        return t;
    }
    // Group 0's floor saved with a beam (a floor with something to list),
    // each request reading it anew.
    void planta_cimentacion()
    {
        char datos[VELK_MAX_PATH];
        vdir_ruta_sistema("\\OBRAS\\CASA.DAT", datos, sizeof datos);
        std::filesystem::create_directories(datos);
        planta_uni_t *p = planta();
        p->nGrupo = 0;
        viga(VPLANA, 0.30, {apoyo(APO_NADA, 0.0, 0.0), apoyo(APO_NADA, 4.0, 0.0)});
        ASSERT_TRUE(fpl_graba_planta(0, p));
        ple_inicia_modo(PLANTESP_PERMITIR_SOLO_UN_GRUPO);
    }
};

TEST_F(DialogosListado, ListaDeGruposMarcasYSeleccion)
{
    EXPECT_EQ(seleccion(), "000");
    EXPECT_EQ(std::string(opl_celda_grupo(0, 0)), " ");
    opl_doble_clic_grupo(nullptr, nullptr, 2, 1);
    EXPECT_EQ(std::string(opl_celda_grupo(2, 0)), "\xFB");
    EXPECT_EQ(seleccion(), "001");
    opl_doble_clic_grupo(nullptr, nullptr, 2, 0);   // toggled back
    opl_doble_clic_grupo(nullptr, nullptr, 0, 1);
    EXPECT_EQ(seleccion(), "100");                  // a double click can choose the foundation
    opl_doble_clic_grupo(nullptr, nullptr, 7, 1);   // no such line
    EXPECT_EQ(seleccion(), "100");

    // Select all leaves group 0 out while its floor is empty (or not read).
    opl_selecciona_grupos(CIERTO);
    EXPECT_EQ(seleccion(), "011");
    planta_cimentacion();
    opl_selecciona_grupos(CIERTO);
    EXPECT_EQ(seleccion(), "111");
    opl_selecciona_grupos(FALSO);
    EXPECT_EQ(seleccion(), "000");

    // Without the foundation group, group 0 is never chosen.
    unidad.pon("LOSAS_CIM", "1");
    def_lee_defectos();
    opl_doble_clic_grupo(nullptr, nullptr, 0, 1);
    opl_selecciona_grupos(CIERTO);
    EXPECT_EQ(seleccion(), "011");
    unidad.quita("LOSAS_CIM");
    def_lee_defectos();
}

TEST_F(DialogosListado, ArmadoDeVigasCanceladoNoAbreNada)
{
    vimpr_salida_t *salida = (vimpr_salida_t *)&salida;
    EXPECT_EQ(corre({doble_clic(1), clic(13), clic(24)}, [&] { return opl_dialogo_armado_vigas(&salida); }), 0);
    EXPECT_EQ(salida, nullptr);
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "CASA.LJA"));
    EXPECT_EQ(lst_a_fichero(), 0);
    EXPECT_EQ(seleccion(), "010");   // the flags stay as the user left them
}

TEST_F(DialogosListado, ArmadoDeVigasAceptadoAFichero)
{
    lst_asigna_lineas_pagina(4);
    vimpr_salida_t *salida = nullptr;
    std::string lineasMostradas;
    const int16_t r = corre({[&] { lineasMostradas = dlg_GetTextoItem(dlg_GetItem(dlg_GetDlogPtr(), 15)); },
                             doble_clic(2), clic(13), clic(6), texto(14, "MAL NOM"), clic(11), clic(18), clic(17),
                             clic(23)},
                            [&] { return opl_dialogo_armado_vigas(&salida); });
    ASSERT_EQ(r, 1);
    ASSERT_NE(salida, nullptr);
    EXPECT_NE(salida->file, nullptr);
    vimpr_cierra_salida(salida);
    EXPECT_EQ(lineasMostradas, " 10");
    EXPECT_EQ(lst_lineas_pagina(), 10);
    EXPECT_EQ(lst_a_fichero(), 1);
    EXPECT_EQ(lst_negrita(), 1);
    EXPECT_FALSE(oplisten_sin_negrita());
    EXPECT_TRUE(oplisten_hay_grupos_seleccionados());
    EXPECT_EQ(seleccion(), "001");
    // No force kind: envelopes and extremes are not listed, their bits keep
    // the marks; deflections and the reduced form were marked.
    EXPECT_EQ(lst_opc_momentos(), 0);
    EXPECT_EQ(lst_bits_armado(), 0x07 | 0x20 | 0x40);
    const BOOL *o = oplisten_opciones();
    EXPECT_TRUE(o[OPL_ARMADO]);
    EXPECT_FALSE(o[OPL_PUNTOS]);
    EXPECT_FALSE(o[OPL_MAXIMOS]);
    EXPECT_TRUE(o[OPL_FLECHAS]);
    // The name with a blank is refused: the file is named as the job.
    EXPECT_TRUE(vdir_existe_fichero(ruta(0, "CASA").c_str()));
    EXPECT_TRUE(def_cambiado());
}

TEST_F(DialogosListado, CompartidoTipo1SinGrupo0YGrupoActual)
{
    planta_cimentacion();
    BOOL sinNegrita = FALSO;
    int16_t opcion = -1;
    uint8_t *grupos = nullptr;
    vimpr_salida_t *salida = nullptr;
    // Select all with tipo 1 leaves the foundation out.
    std::string tras_todos;
    int16_t r = corre({clic(1), [&] { tras_todos = seleccion(); }, clic(4), clic(15)}, [&] {
        return opl_dialogo_listado(&sinNegrita, &opcion, &grupos, &salida, 1, nullptr, nullptr, 2);
    });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(tras_todos, "011");
    EXPECT_EQ(salida, nullptr);

    // Accepted with no group: the current one is chosen, yet no choice is
    // told; confirmed, the output is the kind's file.
    opl_selecciona_grupos(FALSO);
    // (empty steps: the confirmation answers itself meanwhile)
    r = corre({clic(4), clic(14), [] {}, [] {}, [] {}}, [&] {
        return opl_dialogo_listado(&sinNegrita, &opcion, &grupos, &salida, 1, nullptr, nullptr, 2);
    });
    ASSERT_EQ(r, 1);
    ASSERT_NE(salida, nullptr);
    vimpr_cierra_salida(salida);
    salida = nullptr;
    EXPECT_EQ(seleccion(), "001");
    EXPECT_FALSE(oplisten_hay_grupos_seleccionados());
    ASSERT_EQ(cajas_mostradas.size(), 1u);   // the confirmation
    EXPECT_NE(cajas_mostradas[0].find("1"), std::string::npos) << cajas_mostradas[0];
    EXPECT_EQ(grupos, oplisten_seleccion_grupos());
    EXPECT_EQ(opcion, 1);   // item 5 unmarked
    EXPECT_TRUE(sinNegrita);
    EXPECT_TRUE(vdir_existe_fichero(ruta(2, "CASA").c_str()));

    // Group 0 through select-all again once the dialog is over.
    opl_selecciona_grupos(CIERTO);
    EXPECT_EQ(seleccion(), "111");
}

// Tipo 0 (the joists): item 6 reads "by tramadas" only when the settings'
// switch is on and the floor has tramadas; cancelled, nothing opens.
TEST_F(DialogosListado, CompartidoTipo0TextoDeTramadas)
{
    planta_uni_t *p = planta();
    array_t *t = arr_Crear(0, elem_PUNTERO, 0);
    tram_anyade("A", 1, t);
    struct caso_t {
        BOOL interruptor, conTramadas;
        const char *texto6;
    } casos[] = {
        {FALSO, CIERTO, "Detallado por paños"},
        {CIERTO, FALSO, "Detallado por paños"},
        {CIERTO, CIERTO, "Detallado por tramadas"},
    };
    for (const caso_t &c : casos) {
        ASSERT_TRUE(def_asigna_entero_linea(65, c.interruptor ? 1 : 0));
        pl_asigna_tramadas(c.conTramadas ? t : NULL, p);
        std::string texto6;
        BOOL sinNegrita = FALSO;
        int16_t opcion = -1;
        uint8_t *grupos = nullptr;
        vimpr_salida_t *salida = nullptr;
        const int16_t r = corre({[&] {
                                     qdlog d = dlg_GetDlogPtr();
                                     texto6 = dlg_GetTextoItem(dlg_GetItem(d, 6));
                                 },
                                 clic(15)},
                                [&] { return opl_dialogo_listado(&sinNegrita, &opcion, &grupos, &salida, 0, nullptr, p, 1); });
        EXPECT_EQ(r, 0);
        EXPECT_EQ(salida, nullptr);
        EXPECT_EQ(texto6, texto_oem(c.texto6)) << c.interruptor << c.conTramadas;
    }
    pl_asigna_tramadas(t, p);   // the floor frees it
    def_asigna_entero_linea(65, 0);
    def_borra_cambiado();
}

TEST_F(DialogosListado, CompartidoConfirmacionRehusadaCierraLaSalida)
{
    BOOL sinNegrita = FALSO, resumen = FALSO;
    int16_t opcion = -1;
    uint8_t *grupos = nullptr;
    vimpr_salida_t *salida = nullptr;
    cajas_teclas.push_back(PLAT_VK_ESCAPE);
    const int16_t r = corre({doble_clic(1), doble_clic(2), clic(4), clic(8), clic(14)}, [&] {
        return opl_dialogo_listado(&sinNegrita, &opcion, &grupos, &salida, 4, &resumen, nullptr, 1);
    });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(salida, nullptr);
    EXPECT_EQ(grupos, nullptr);
    EXPECT_TRUE(resumen);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("2"), std::string::npos) << cajas_mostradas[0];
    // The file was made by the output and left as it is, empty.
    const std::string f = ruta(6, "CASA");
    EXPECT_TRUE(vdir_existe_fichero(f.c_str()));
    EXPECT_EQ(vdir_longitud_fichero(f.c_str()), 0);
}

TEST_F(DialogosListado, EtiquetasAFichero)
{
    BOOL solo = FALSO;
    FILE *f = nullptr;
    EXPECT_EQ(corre({clic(8)}, [&] { return opl_dialogo_etiquetas(&solo, &f); }), 0);
    EXPECT_EQ(f, nullptr);
    ASSERT_EQ(corre({doble_clic(1), clic(6), clic(7)}, [&] { return opl_dialogo_etiquetas(&solo, &f); }), 1);
    ASSERT_NE(f, nullptr);
    fputs("etiqueta\n", f);
    lc_fclose(f);
    EXPECT_TRUE(solo);
    EXPECT_TRUE(oplisten_hay_grupos_seleccionados());
    EXPECT_TRUE(vdir_existe_fichero(ruta(3, "CASA").c_str()));
}

// The extension button opens the listing files dialog: accepted, the
// button shows the new extension and the file holds all eight kinds (kind
// 5, which the dialog does not show, as it was); cancelled, nothing moves.
TEST_F(DialogosListado, BotonDeExtensionYFicherosDeListados)
{
    std::ofstream(carpeta_ / "UNILST.DEF", std::ios::binary)
        << ".\r\nLJA\r\n.\r\nLVT\r\n.\r\nLAF\r\n.\r\nLIV\r\n.\r\nLAL\r\n.\r\nXYZ\r\n.\r\nMSV\r\n.\r\nLPP\r\n";
    std::string boton, boton_cancelado;
    vimpr_salida_t *salida = nullptr;
    const int16_t r = corre(
        {clic(16), texto(1, "ARM"), texto(3, "A B"), clic(14),
         [&] { boton = dlg_GetTextoItem(dlg_GetItem(dlg_GetDlogPtr(), 16)); }, clic(16), texto(1, "OTR"), clic(15),
         [&] { boton_cancelado = dlg_GetTextoItem(dlg_GetItem(dlg_GetDlogPtr(), 16)); }, clic(24)},
        [&] { return opl_dialogo_armado_vigas(&salida); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(boton, ".ARM");
    EXPECT_EQ(boton_cancelado, ".ARM");
    opl_ficheros_listados_t reg;
    opl_lee_ficheros_listados(&reg);
    EXPECT_STREQ(reg.extension[0], "ARM");
    EXPECT_STREQ(reg.extension[1], "LVT");   // "A B" refused
    EXPECT_STREQ(reg.extension[5], "XYZ");
    std::ifstream in(carpeta_ / "UNILST.DEF", std::ios::binary);
    std::string todo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t lineas = 0;
    for (size_t p = todo.find("\r\n"); p != std::string::npos; p = todo.find("\r\n", p + 2)) lineas++;
    EXPECT_EQ(lineas, 16u);
}

}  // namespace
