// Tests of the equal-reinforcement groups on the test job (group 2, its
// one-beam alignments alike): two alignments without a number get the
// smallest free one; picking a member brings its group in and picking one
// again takes it out at once; taking members out down to one dissolves
// the group; an alignment of two beams is refused with its box; the
// highlights leave the screen as it was when the option ends; and the
// floor check before saving passes on the groups made.
#include "aviigu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "prueba_revision_vigas.h"
#include "aliviga.h"
#include "avi.h"
#include "avimod.h"
#include "compplan.h"
#include "escalas.h"
#include "igenvpor.h"
#include "prueba_pantalla_planta.h"
#include "velkmsg.h"
#include "vplpanta.h"

namespace {

class Igualaciones : public Alineaciones {
protected:
    void SetUp() override
    {
        Alineaciones::SetUp();
        cajas_mostradas.clear();
        unre_vacia_pila();
    }
    static void pulsa(double x, double y)
    {
        const punto_t p{x, y};
        avi_igualacion_pulsa(&p, ope_GrupoActual);
    }
    static uint32_t en_lista() { return arr_GetNumElementos(avi_lista_igualacion()); }
};

// Points on four one-beam alignments, and their ink on the screen.
const double P_AB[2] = {1.5, 0}, P_PD[2] = {6, 1.5}, P_CD[2] = {4.5, 2.5}, P_BP[2] = {4.5, 5};

TEST_F(Igualaciones, DosSinNumeroTomanElPrimerNumeroLibre)
{
    aliviga_t *ab = de(P_AB[0], P_AB[1]), *cd = de(P_CD[0], P_CD[1]), *bp = de(P_BP[0], P_BP[1]);
    ASSERT_EQ(arr_GetNumElementos(alvi_vigas(ab)), 1u);
    ASSERT_EQ(arr_GetNumElementos(alvi_vigas(cd)), 1u);
    alvi_asigna_id(1, bp);   // number 1 is taken
    pantalla_planta_blanco();
    avi_igualacion_inicio(ope_GrupoActual);
    EXPECT_GT(pantalla_planta_tinta(4, 4.8, 5, 5.2), 0) << "another group lit";
    pulsa(P_AB[0], P_AB[1]);
    EXPECT_EQ(avi_seleccionada(), ab);
    EXPECT_EQ(en_lista(), 0u);
    pulsa(P_AB[0], P_AB[1]);   // the selection alone again: only a beep
    EXPECT_EQ(en_lista(), 0u);
    pulsa(P_CD[0], P_CD[1]);
    ASSERT_EQ(en_lista(), 2u);
    EXPECT_EQ(arr_GetPuntero(avi_lista_igualacion(), 0), ab);
    EXPECT_EQ(alvi_id(ab), 0) << "numbers are written by the end button";
    EXPECT_FALSE(unre_posible_UNDO());
    EXPECT_EQ(avi_igualacion_boton2(ope_GrupoActual), 0);
    EXPECT_EQ(alvi_id(ab), 2);
    EXPECT_EQ(alvi_id(cd), 2);
    EXPECT_EQ(alvi_id(bp), 1);
    EXPECT_EQ(avi_seleccionada(), nullptr);
    EXPECT_EQ(en_lista(), 0u);
    EXPECT_TRUE(unre_posible_UNDO());
    EXPECT_GT(pantalla_planta_tinta(1, -0.2, 2, 0.2), 0) << "the new group lit";
    // the end button with nothing selected ends the option; the end takes
    // every highlight off
    EXPECT_EQ(avi_igualacion_boton2(ope_GrupoActual), 1);
    avi_termina_opcion(ope_GrupoActual);
    EXPECT_EQ(avi_lista_igualacion(), nullptr);
    EXPECT_EQ(pantalla_planta_tinta(-1, -1, 7, 6), 0);
    EXPECT_TRUE(igenvpor_comprueba_porticos_iguales(ope_GrupoActual, FALSO, FALSO, NULL));
    // undone, the numbers go
    unre_deshacer();
    array_t *al = pl_alivigas(ope_GrupoActual);
    int agrupadas = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(al); i++)
        if (alvi_id((aliviga_t *)arr_GetPuntero(al, i)) == 2) agrupadas++;
    EXPECT_EQ(agrupadas, 0);
}

TEST_F(Igualaciones, UnMiembroTraeSuGrupoYOtroSaleAlPulsarlo)
{
    aliviga_t *ab = de(P_AB[0], P_AB[1]), *cd = de(P_CD[0], P_CD[1]), *pd = de(P_PD[0], P_PD[1]);
    for (aliviga_t *a : {ab, cd, pd}) alvi_asigna_id(3, a);
    pantalla_planta_blanco();
    avi_igualacion_inicio(ope_GrupoActual);
    pulsa(P_CD[0], P_CD[1]);
    ASSERT_EQ(en_lista(), 3u);
    EXPECT_EQ(avi_seleccionada(), cd);
    pulsa(P_AB[0], P_AB[1]);   // out at once
    EXPECT_EQ(alvi_id(ab), 0);
    EXPECT_EQ(en_lista(), 2u);
    // the first picked leaves too: the next member takes the selection and the number
    pulsa(P_CD[0], P_CD[1]);
    EXPECT_EQ(alvi_id(cd), 0);
    EXPECT_EQ(en_lista(), 0u) << "one left: the list is emptied";
    EXPECT_EQ(avi_seleccionada(), pd);
    EXPECT_EQ(alvi_id(pd), 3);
    // the end button dissolves the group: the one left loses its number
    EXPECT_EQ(avi_igualacion_boton2(ope_GrupoActual), 0);
    EXPECT_EQ(alvi_id(pd), 0);
    avi_termina_opcion(ope_GrupoActual);
    EXPECT_EQ(pantalla_planta_tinta(-1, -1, 7, 6), 0);
}

TEST_F(Igualaciones, ElGrupoEditadoConservaSuNumero)
{
    aliviga_t *ab = de(P_AB[0], P_AB[1]), *cd = de(P_CD[0], P_CD[1]), *pd = de(P_PD[0], P_PD[1]),
              *bp = de(P_BP[0], P_BP[1]);
    for (aliviga_t *a : {ab, cd, pd}) alvi_asigna_id(4, a);
    avi_igualacion_inicio(ope_GrupoActual);
    pulsa(P_AB[0], P_AB[1]);
    pulsa(P_PD[0], P_PD[1]);   // out
    pulsa(P_BP[0], P_BP[1]);   // in
    EXPECT_EQ(en_lista(), 3u);
    avi_igualacion_boton2(ope_GrupoActual);
    EXPECT_EQ(alvi_id(ab), 4);
    EXPECT_EQ(alvi_id(cd), 4);
    EXPECT_EQ(alvi_id(bp), 4);
    EXPECT_EQ(alvi_id(pd), 0);
    avi_termina_opcion(ope_GrupoActual);
    // the floor check before saving passes on the groups
    EXPECT_TRUE(igenvpor_comprueba_porticos_iguales(ope_GrupoActual, FALSO, FALSO, NULL));
    const size_t cajas = cajas_mostradas.size();
    fpl_comprueba_planta(ope_GrupoActual, CIERTO, FALSO, NULL, NULL, FALSO);
    for (size_t i = cajas; i < cajas_mostradas.size(); i++)
        EXPECT_EQ(cajas_mostradas[i].find("iguales"), std::string::npos) << cajas_mostradas[i];
}

// The last alignment carrying a number is picked as any alignment alone:
// lit in colour 12, taken out of its number by the end button, and the
// screen as it was when the option ends.
TEST_F(Igualaciones, LaUltimaConUnNumeroSeEligeSola)
{
    aliviga_t *cd = de(P_CD[0], P_CD[1]);
    alvi_asigna_id(5, cd);
    pantalla_planta_blanco();
    avi_igualacion_inicio(ope_GrupoActual);
    const int antes = pantalla_planta_tinta(4, 2.3, 5, 2.7);
    EXPECT_GT(antes, 0);
    pulsa(P_CD[0], P_CD[1]);
    EXPECT_EQ(avi_seleccionada(), cd);
    EXPECT_EQ(en_lista(), 0u);
    EXPECT_GT(pantalla_planta_tinta(4, 2.3, 5, 2.7), 0) << "lit as the selection";
    EXPECT_EQ(avi_igualacion_boton2(ope_GrupoActual), 0);
    EXPECT_EQ(alvi_id(cd), 0);
    EXPECT_EQ(pantalla_planta_tinta(4, 2.3, 5, 2.7), 0);
    avi_termina_opcion(ope_GrupoActual);
    EXPECT_EQ(pantalla_planta_tinta(-1, -1, 7, 6), 0);
}

// An alignment of two beams is not alike a one-beam one: refused with the
// box, it stays out of the list with its number and its highlights.
TEST_F(Igualaciones, UnaAlineacionDistintaSeRehusa)
{
    aliviga_t *ab = de(P_AB[0], P_AB[1]), *pd = de(P_PD[0], P_PD[1]), *cd = de(P_CD[0], P_CD[1]);
    const int nPd = avi_numero_alineacion(pd, ope_GrupoActual);
    ASSERT_EQ(avi_unir(ab, pd, ope_GrupoActual), 1);
    arr_BorrarPuntero(pl_alivigas(ope_GrupoActual), (uint32_t)(nPd - 1));
    ASSERT_EQ(arr_GetNumElementos(alvi_vigas(ab)), 2u);
    alvi_asigna_id(7, ab);
    alvi_asigna_id(7, de(P_BP[0], P_BP[1]));   // ab is in another group
    pantalla_planta_blanco();
    avi_igualacion_inicio(ope_GrupoActual);
    pulsa(P_CD[0], P_CD[1]);
    cajas_mostradas.clear();
    pulsa(P_AB[0], P_AB[1]);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("no es igual a la primera"), std::string::npos) << cajas_mostradas[0];
    EXPECT_NE(cajas_mostradas[0].find("Revise"), std::string::npos) << cajas_mostradas[0];
    EXPECT_EQ(en_lista(), 0u);
    EXPECT_EQ(alvi_id(ab), 7);
    EXPECT_EQ(avi_seleccionada(), cd);
    avi_termina_opcion(ope_GrupoActual);
    EXPECT_EQ(pantalla_planta_tinta(-1, -1, 7, 6), 0) << "highlights back as they were";
}

// The option box of the alignments row offers the grouping only while
// IGU_PORT is not set; cancelled, it releases the row.
std::string s_opciones;
int16_t lee_opciones(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, cajas_respondida);
    s_opciones.clear();
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        const char *t = dlg_GetTextoItem(it);
        if (t != nullptr) s_opciones += std::string(t) + "\n";
    }
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    return 1;
}

TEST_F(Igualaciones, LaOpcionSeOfreceSinIguPort)
{
    di_PonObservador(lee_opciones, nullptr);
    for (bool igu : {false, true}) {
        SCOPED_TRACE(igu);
        if (igu) setenv("IGU_PORT", "1", 1);
        avi_reinicia();
        s_opciones.clear();
        EXPECT_EQ(avi_opciones_alineaciones('0', 21, ope_GrupoActual), -1);
        EXPECT_NE(s_opciones.find("Numerar"), std::string::npos) << s_opciones;
        EXPECT_EQ(s_opciones.find("Igualar") != std::string::npos, !igu) << s_opciones;
    }
    unsetenv("IGU_PORT");
    di_PonObservador(cajas_responde, nullptr);
}

// A rebuild while the option runs leaves no member of the list pointing
// into the freed alignments.
TEST_F(Igualaciones, UnaReconstruccionVaciaLaLista)
{
    avi_igualacion_inicio(ope_GrupoActual);
    pulsa(P_AB[0], P_AB[1]);
    pulsa(P_CD[0], P_CD[1]);
    ASSERT_EQ(en_lista(), 2u);
    avi_rehacer_alineaciones(ope_GrupoActual, 1);
    EXPECT_EQ(en_lista(), 0u);
    EXPECT_EQ(avi_seleccionada(), nullptr);
    EXPECT_EQ(avi_igualacion_boton2(ope_GrupoActual), 1);
    avi_termina_opcion(ope_GrupoActual);
}

}   // namespace
