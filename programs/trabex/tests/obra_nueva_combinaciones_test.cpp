// The new building's combination groups edited from its general data: the
// job made from nothing, the combinations editor (dialog 1000) opened from
// the general data's button, taken down to the coefficients of the first
// combination of the set's first group, and the first coefficient of its
// first hypothesis typed over and committed; the editor accepted, the
// general data accepted, the program ended.  The set's file read back
// with the library's reader holds the coefficient typed, the job keeps a
// group of that set for every use, and the concrete combinations the job
// generates from its group carry the coefficient.  A second session types, besides, a
// coefficient beyond the file's range into the second cell: the range
// message is given and the file is byte for byte the one the first
// session left.  Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "mcabase.h"
#include "mcaedit.h"
#include "mcbeditor.h"
#include "combinac.h"
#include "obcmb.h"
#include "acciones.h"
#include "sesion_obra_nueva.h"

namespace {

class TrabexCombinacionesNuevas : public TrabexEdificioNuevo {
protected:
    // The library's files, by name.
    std::map<std::string, std::string> biblioteca() const
    {
        std::map<std::string, std::string> f;
        for (auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/BRALDEN/COMBS")))
            if (e.is_regular_file()) f[e.path().filename().string()] = UnidadPrueba::lee(e.path());
        return f;
    }
    // A coefficient cell of the editor's coefficient list (column 1 or 2 of
    // the first row): clicked, a key to start the edit, all rubbed out, the
    // text typed, Enter.
    static void coeficiente(GuionSesion &g, int columna, const std::string &texto)
    {
        const int16_t D = MCB_DIALOGO, L = 10;   // the widths 10, 7, 7: a cell's middle
        g.clic_celdas(D, L, columna == 1 ? 56 : 85, 1, 100, 100);
        teclas_lista(g, D, L, "0");
        for (int i = 0; i < 10; i++) tecla_lista(g, D, L, PLAT_VK_BACK);
        teclas_lista(g, D, L, texto);
        tecla_lista(g, D, L, PLAT_VK_RETURN);
    }
    // The new job; in its general data the editor taken down two levels,
    // the first coefficient set to 1.6 and, with fuera, 40 tried in the second.
    static GuionSesion sesion(bool fuera)
    {
        const int16_t D = DGDATGEN_DIALOGO, E = MCB_DIALOGO;
        GuionSesion g;
        g.registro(en_menu(0)).menu(0, 234).clic_item(1111, 8);
        g.teclas_item(D, 5, "nueva").teclas_item(D, 7, "edificio de prueba");
        g.clic_item(D, 65).clic_item(E, 5).clic_item(E, 5);   // "Entrar" twice: the groups, the combinations
        coeficiente(g, 1, "1.6");
        if (fuera) coeficiente(g, 2, "40");
        g.clic_aceptar(E).clic_aceptar(D);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

TEST_P(TrabexCombinacionesNuevas, UnCoeficienteEditadoSeGuardaYUnoFueraDeRangoSeRehusa)
{
    VENTANAS_DE_SESION(GetParam());
    const auto antes = biblioteca();
    ResultadoSesion r = corre(sesion(false), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES] + r.ficheros[MENSAJES], "");
    // one file changed, none added or left behind
    const auto editada = biblioteca();
    std::string cambiado;
    ASSERT_EQ(editada.size(), antes.size());
    for (const auto &[n, b] : antes) {
        auto i = editada.find(n);
        ASSERT_NE(i, editada.end()) << n;
        if (i->second != b) {
            EXPECT_EQ(cambiado, "") << n;
            cambiado = n;
        }
    }
    ASSERT_NE(cambiado, "");

    // again from nothing, with the coefficient out of range tried as well
    std::filesystem::remove_all(unidad.en("SESIONES/DATOS"));
    std::filesystem::create_directories(unidad.en("SESIONES/DATOS"));
    for (const auto &[n, b] : antes) UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/COMBS/" + n), b);
    ResultadoSesion s = corre(sesion(true), GetParam());
    ASSERT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
    EXPECT_EQ(s.ficheros[ERRORES], "");
    EXPECT_EQ(s.ficheros[MENSAJES], "MENSAJE:\r\nEl coeficiente debe estar entre -32.768 y 32.767.\r\n");
    EXPECT_TRUE(biblioteca() == editada);

    // the file read back: the first coefficient of the first hypothesis of
    // the first group's first combination is the one typed
    signed char clave[MCA_TAMTIPOSHP];
    ASSERT_TRUE(mca_ClaveDeNombre(cambiado.substr(0, 8).c_str(), clave));
    fichGrups *f = mca_Crea();
    ASSERT_NE(mca_LeeFichero(f, clave), nullptr);
    ASSERT_GT(mca_NumGrupos(f), 0);
    ASSERT_GT(mca_NumCombs(f, 0), 0);
    double primero = 0, segundo = 0;
    mca_GetCoef(f, 0, 0, 0, &primero, &segundo);
    EXPECT_DOUBLE_EQ(primero, 1.6);
    EXPECT_LT(segundo, 32.768);
    mca_Reset(f);
    mca_Libera(f);
    // the job keeps a group for every use, and its combinations follow the edit
    const Obra o = lee_nueva();
    ASSERT_TRUE(o.leida);
    EXPECT_NE(o.hormigon, 0);
    EXPECT_NE(o.aceroCon, 0);
    EXPECT_NE(o.aceroLam, 0);
    EXPECT_NE(o.desplazam, 0);
    EXPECT_NE(o.cimentacion, 0);
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(NUEVA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    // the job's concrete combinations, generated from the group it chose
    // (the set's first): the permanent hypothesis at 1.6 in the first
    obcmb_abre_grupos(&vdefObra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    EXPECT_EQ(cmb_GetGrupo(CMB_HORMIGON), 1);
    ASSERT_GT(cmb_GetNCombs(CMB_HORMIGON), 0);
    double g = 0;
    cmb_GetCoef(CMB_HORMIGON, 1, 1, &g);
    EXPECT_DOUBLE_EQ(g, 1.6);
    obcmb_cierra_grupos();
    obra_libera(&vdefObra);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexCombinacionesNuevas, ::testing::Values("headless", "x11"));

}  // namespace
