// Tests of the slab reinforcement step's input files: the meshes file with
// its header, mesh blocks, lines and end mark, the predetermined bars file,
// and the default base reinforcement that the meshes file carries.
#include "losacarm.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bidir.h"
#include "datosobr.h"
#include "lineas.h"
#include "obramat.h"
#include "progvar.h"
#include "prueba_planta.h"
#include "tablas.h"
#include "tabrec.h"
#include "textuni.h"
#include "velkspy.h"

namespace {

// Ends every line with CR LF, the last one included, as the files under test do.
std::string crlf(const std::vector<std::string> &lineas)
{
    std::string t;
    for (const std::string &l : lineas) t += l + "\r\n";
    return t;
}

class Losacarm : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        std::error_code ec;
        std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"), ec);
        fvi_asigna_opcion_mallas(0);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test early, perhaps with the meshes file still open; it is
        // given up here, before the base class takes its set-up apart.
        if (losacarm_mallas_abierto()) losacarm_abandona_mallas();
        PruebaPlanta::TearDown();
    }
    // Binary mode keeps the CR LF pairs for the comparisons. A file that cannot be opened gives an
    // empty string.
    std::string lee(const char *nombre)
    {
        std::ifstream f(unidad.en(std::string("usr/VELK/BRALDEN/") + nombre), std::ios::binary);
        std::stringstream b;
        b << f.rdbuf();
        return b.str();
    }
    // The bytes of the meshes file after its header.
    std::string mallas(planta_uni_t *pl, int *resultado)
    {
        // The order matters: open, write the group, close, and only then read the file by name.
        EXPECT_TRUE(losacarm_abre_mallas("OBRA", 1));
        *resultado = losacarm_mallas_grupo(pl, NULL);
        EXPECT_TRUE(losacarm_cierra_mallas());
        std::string t = lee("ARMMALL.TMP");
        const std::string c = cabecera();
        EXPECT_EQ(t.substr(0, c.size()), c);
        // The header is checked against cabecera and cut off. A text shorter than the header is
        // returned whole, because substr would throw for a start past its end.
        return t.size() >= c.size() ? t.substr(c.size()) : t;
    }
    // The header of the job's tables, as their text form gives them.
    std::string cabecera()
    {
        obra_t *o = &vdefObra;
        const datosRes_t &r = o->datosRes;
        // The order of these pairs is the order of the header: top and bottom of slabs, of
        // foundation slabs and of waffles, then the two punching tables. Each table goes with the
        // steel whose index precedes it and whose diameters its text uses.
        const std::pair<const tabla_armado_t *, const material_t *> tablas[8] = {
            {r.tablaLosasSup, &o->acero_sup_losas},
            {r.tablaLosasInf, &o->acero_inf_losas},
            {r.tablaLosasCimSup, &o->acero_sup_losas_cimentacion},
            {r.tablaLosasCimInf, &o->acero_inf_losas_cimentacion},
            {r.tablaRetiSup, &o->acero_sup_forjados},
            {r.tablaRetiInf, &o->acero_inf_forjados},
            {r.tablaPunz, &o->acero_punzonamiento},
            {r.tablaPunzCim, &o->acero_punzonamiento_cimentacion}};
        std::string t = crlf({"OBRA", std::to_string(o->normaHorm)});
        int k = 0;
        for (auto [tabla, acero] : tablas) {
            t += std::to_string(acero->indice) + "\r\n";
            // The table functions write to a FILE, so their text is collected in a temporary one.
            // The expected header therefore follows any change in a table's text form; what it
            // pins down is the order, the steels and the function used for each table.
            FILE *f = tmpfile();
            const serie_diametros_t *d = obra_diametros_material(o, acero);
            // The choice rests on the position in the list above: 0 to 3 are slab tables, 4 and 5
            // waffle tables, 6 and 7 punching tables.
            if (k < 4) tablosas_graba_losas(f, tabla, d);
            else if (k < 6) tablosas_graba_reti(f, tabla, d);
            else tablosas_graba_diam(f, tabla, d);
            k++;
            // After writing, the position is the length of the text. The rewind is needed both to
            // start from the beginning and to switch the stream from writing to reading.
            std::string b((size_t)ftell(f), '\0');
            rewind(f);
            EXPECT_EQ(fread(&b[0], 1, b.size(), f), b.size());
            fclose(f);
            t += b;
        }
        return t + "1\r\n";
    }
    // Adds a panel to the test floor. The state has two decimal digits, calculate and then
    // reinforce: 11 is both, 10 calculate only, 1 reinforce only.
    panyo_t *losa(int32_t tipo, int malla, int estado, int16_t grupo = 0, double canto = 0.25)
    {
        panyo_t *pa = panyo(tipo, {}, canto);
        // Mesh and state are set for two-way kinds alone; for a one-way panel or a hole both
        // arguments are ignored.
        if (pa_bidireccional(pa)) {
            pa_asigna_lo_malla(malla, pa);
            pa->entrVta = (uint8_t)estado;
        }
        pa_asigna_grupo(grupo, pa);
        return pa;
    }
    // Gives the panel a mesh of its own, different in all four layers so that a mix-up shows: base
    // 5 gives diameters 5, 6, 7, 8 with 100, 110, 120, 130. An existing record is filled in, not
    // replaced.
    static void arm_propia(panyo_t *pa, int16_t base)
    {
        const int16_t fi[4] = {base, (int16_t)(base + 1), (int16_t)(base + 2), (int16_t)(base + 3)};
        const int16_t cada[4] = {100, 110, 120, 130};
        if (pa->datos_tipo_panyo == NULL) pa->datos_tipo_panyo = pa_crea_arm_base();
        pabi_asigna_arm_base_fi_cada(pa, fi, cada);
    }
};

TEST_F(Losacarm, SinLosasBidireccionalesNoEscribeNada)
{
    struct caso {
        const char *nombre;
        std::vector<std::pair<int32_t, int>> panyos;   // kind, mesh
    } casos[] = {{"sin paños", {}}, {"unidireccional", {{PANYO_UNIDIR, 0}}}, {"malla 0", {{PANYO_LOSA, 0}}}};
    for (const caso &c : casos) {
        planta_uni_t *pl = planta();
        // State 11 asks for everything, so a block left out can only be due to the kind of the
        // panel or to mesh 0.
        for (auto [tipo, malla] : c.panyos) losa(tipo, malla, 11);
        int r = -1;
        EXPECT_EQ(mallas(pl, &r), "FIN\r\n") << c.nombre;
        EXPECT_EQ(r, 0) << c.nombre;
    }
}

// Meshes 1 to 3: mesh 1 two solid slabs, one to reinforce, with a one-way
// panel of the same panel group; mesh 2 used by no panel; mesh 3 a waffle
// with its drop panel, the calculate digit only on the drop panel.
TEST_F(Losacarm, BloquesDeMallasConLineasYNegativos)
{
    planta_uni_t *pl = planta();
    // The floor order of the six panels matters: the numbers after "Losa:", "Reticular:" and
    // "Abaco:" in the expected text are their places in it, 1 and 4 for the slabs, 5 for the
    // waffle and 6 for the drop panel.
    panyo_t *l1 = losa(PANYO_LOSA, 1, 11, 4, 0.25);
    panyo_t *hueco = losa(PANYO_HUECO, 0, 0, 4);
    // Sharing panel group 4 with the first slab is what brings this one-way panel into the block
    // of mesh 1. The hole has the same group and is not written.
    panyo_t *uni = losa(PANYO_UNIDIR, 0, 0, 4, 0.30);
    panyo_t *l2 = losa(PANYO_LOSA_CIMENTACION, 1, 10, 0, 0.50);
    panyo_t *ret = losa(PANYO_RETICULAR, 3, 0, 0, 0.35);
    panyo_t *ab = losa(PANYO_ABACO, 3, 10, 0, 0.10);
    (void)hueco;
    // Ties the drop panel to its waffle. Its depth is expected as 0.45, the waffle's 0.35 plus its
    // own 0.10.
    ab->momentos = ret;
    // Compression layers and level differences are set in centimetres and written in metres: 5
    // becomes 0.05, 7 becomes 0.07 and -15 becomes -0.15.
    uni->capaComp = 5;
    ret->capaComp = 7;
    l1->desnivel = -15;
    pa_asigna_lo_id_losa(21, l1);
    pa_asigna_lo_id_losa(22, l2);
    pa_asigna_lo_id_losa(31, ret);
    pa_asigna_lo_id_losa(32, ab);
    // The first value is the one expected as the slab's subgrade modulus; the other slab, given no
    // ground, shows 0.
    pa_asigna_terreno(4000.0, 2.0, l2);
    arm_propia(l1, 1);
    arm_propia(l2, 5);
    arm_propia(ret, 2);
    arm_propia(ab, 3);
    // Line coordinates are rounded to six decimals and written with eight, so 0.1234567 comes out
    // as 0.12345700.
    const punto_t o1{0, 0}, e1{4, 0.1234567}, o2{1, 1}, e2{1, 5};
    linea_igualacion_t *li1 = ligu_crea(PAB_SUPERIOR_LONGITUDINAL, &o1, &e1);
    linea_igualacion_t *li2 = ligu_crea(PAB_INFERIOR_TRANSVERSAL, &o2, &e2);
    // Only this line gets end lengths, expected as 0.5 and 0.25 in its last two columns; the other
    // line keeps zeros there.
    ligu_asigna_long_org_m(0.5, li2);
    ligu_asigna_long_ext_m(0.25, li2);
    arr_AnyadirPuntero(pl_lineas_igualacion(pl), li1);
    arr_AnyadirPuntero(pl_lineas_igualacion(pl), li2);
    // Three points make two bending lines, one for each pair of neighbours, and 3.0000004 is
    // written as 3.000000.
    const punto_t pn[3] = {{0, 0}, {2, 0}, {2, 3.0000004}};
    array_t *neg = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(neg, lneg_crea(3, pn));
    pl_asigna_lineasNeg(neg, pl);
    // Cleared so that the mark found at the end must have been set by writing the meshes.
    pl_asigna_hayCambios(pl, 0);

    int r = -1;
    const std::string t = mallas(pl, &r);
    // These lines belong to the floor, not to one mesh, so they are repeated in full after the
    // panels of mesh 1 and of mesh 3. In the literals, a hexadecimal escape runs on through any
    // hex digit that follows it, which matters when the wording changes.
    std::vector<std::string> comunes = {
        "0 ; N\xA7 lineas agrup inf. hor.",
        "1 ; N\xA7 lineas agrup inf. ver.",
        "1.00000000, 1.00000000, 1.00000000, 5.00000000, 0.50000000, 0.25000000",
        "1 ; N\xA7 lineas agrup sup. hor.",
        "0.00000000, 0.00000000, 4.00000000, 0.12345700, 0.00000000, 0.00000000",
        "0 ; N\xA7 lineas agrup sup. ver.",
        "2 ; Lineas de flexi\xA2n",
        "0.000000, 0.000000, 2.000000, 0.000000",
        "2.000000, 0.000000, 2.000000, 3.000000",
    };
    // The total of 3 counts the one-way panel and the 2 beside it does not. Each panel's bars go
    // bottom first, layers 2 and 3 before 0 and 1, so base 1 gives "3, 120" before "1, 100". The
    // closing line of a slab carries its own number, 21 or 22, and its reinforce digit: 1 for
    // state 11, 0 for state 10.
    std::vector<std::string> esperado = {
        "1 ; Malla 1 se arma",
        "L ; Losa",
        "3 ; N\xA7 Losas Totales",
        "2 ; N\xA7 Losas Calculo",
        "1 ; Losa de calculo",
        "0.25000000 ; Canto",
        "-0.15000000 ; Desnivel",
        "L ; Losa: 1",
        "0.00000000; Modulo de Balasto",
        "3, 120", "4, 130", "1, 100", "2, 110",
        "1 ; Losa 21 se arma",
        "1 ; Losa de calculo",
        "0.50000000 ; Canto",
        "0.00000000 ; Desnivel",
        "L ; Losa: 4",
        "4000.00000000; Modulo de Balasto",
        "7, 120", "8, 130", "5, 100", "6, 110",
        "0 ; Losa 22 NO se arma",
        "0 ; Unidireccional no se calcula",
        "0.30000000 ; Canto",
        "0.00000000 ; Desnivel",
        "U ; Unidireccional",
        "0.05000000 ; Capa compresion",
    };
    esperado.insert(esperado.end(), comunes.begin(), comunes.end());
    // A mesh number that no panel uses, below the highest in use, still gets its one line.
    esperado.push_back("0 ; Malla 2 NO se arma");
    // The calculate digit of the drop panel is enough for the whole mesh: the waffle, with state
    // 0, is also written as one to calculate. Neither has the reinforce digit, so both closing
    // lines begin with 0 although the mesh line begins with 1.
    const std::vector<std::string> malla3 = {
        "1 ; Malla 3 se arma",
        "R ; Reticular",
        "2 ; N\xA7 Reticulars Totales",
        "2 ; N\xA7 Reticulars Calculo",
        "1 ; Reticular de calculo",
        "0.35000000 ; Canto",
        "0.00000000 ; Desnivel",
        "R ; Reticular: 5",
        "0.07000000 ; Capa compresion",
        "4, 120", "5, 130", "2, 100", "3, 110",
        "0 ; Reticular 31 NO se arma",
        "1 ; Abaco de calculo",
        "0.45000000 ; Canto",
        "0.00000000 ; Desnivel",
        "A ; Abaco: 6",
        "5, 120", "6, 130", "3, 100", "4, 110",
        "0 ; Abaco 32 NO se arma",
    };
    esperado.insert(esperado.end(), malla3.begin(), malla3.end());
    esperado.insert(esperado.end(), comunes.begin(), comunes.end());
    esperado.push_back("FIN");
    EXPECT_EQ(t, crlf(esperado));
    // Two meshes were written, 1 and 3; the unused mesh 2 does not count.
    EXPECT_EQ(r, 2);
    // Every slab written has its state cleared and the floor is changed.
    for (panyo_t *pa : {l1, l2, ret, ab}) {
        // Both digits start at -1, so the zero below shows that the call filled them in.
        int c = -1, a = -1;
        pa_lo_estado(&c, &a, pa);
        EXPECT_EQ(c * 10 + a, 0);
    }
    EXPECT_NE(pl->hayCambios, 0);
}

TEST_F(Losacarm, MallaSinCalcularYResultadoUno)
{
    planta_uni_t *pl = planta();
    losa(PANYO_LOSA, 1, 1);    // reinforce digit without calculate digit
    panyo_t *b = losa(PANYO_LOSA, 2, 10);
    arm_propia(b, 0);
    int r = -1;
    // Mesh 1 has just the reinforce digit and gets the short line, so the calculate digit decides.
    // The result is 1, for mesh 2.
    const std::string t = mallas(pl, &r);
    EXPECT_EQ(t.substr(0, 24), "0 ; Malla 1 NO se arma\r\n");
    EXPECT_NE(t.find("1 ; Malla 2 se arma\r\n"), std::string::npos);
    EXPECT_EQ(r, 1);
}

// A line of a layer outside 0..3 is left out with one report for the group.
TEST_F(Losacarm, LineaDePosicionDanyadaSeOmiteConUnAviso)
{
    planta_uni_t *pl = planta();
    // One mesh to calculate is needed, since the lines are written inside the block of a mesh.
    arm_propia(losa(PANYO_LOSA, 1, 10), 0);
    const punto_t o{0, 0}, e{1, 0};
    for (int32_t pos : {7, -1, 2}) {
        // Each line is created with a valid layer and damaged afterwards, so the bad value first
        // meets the code that writes the file.
        linea_igualacion_t *l = ligu_crea(0, &o, &e);
        l->posicion = pos;
        arr_AnyadirPuntero(pl_lineas_igualacion(pl), l);
    }
    ASSERT_TRUE(losacarm_abre_mallas("OBRA", 1));
    int r = -1;
    auto cajas = prueba_informes([&] { r = losacarm_mallas_grupo(pl, NULL); });
    EXPECT_EQ(cajas.size(), 1u);
    ASSERT_TRUE(losacarm_cierra_mallas());
    const std::string t = lee("ARMMALL.TMP");
    // The line of layer 2 survives its damaged neighbours and is the single one counted as bottom
    // horizontal.
    EXPECT_NE(t.find("1 ; N\xA7 lineas agrup inf. hor.\r\n0.00000000, 0.00000000, 1.00000000, 0.00000000"),
              std::string::npos);
    EXPECT_NE(t.find("0 ; N\xA7 lineas agrup sup. hor."), std::string::npos);
}

// A job without one of the tables cannot give the step its header: the
// file is given up (an older one stays as it was) and the call says so.
TEST_F(Losacarm, TablaAusenteAbandonaElFichero)
{
    {
        // The inner block closes this stream, so the old content is on disk before the meshes file
        // is opened.
        std::ofstream v(unidad.en("usr/VELK/BRALDEN/ARMMALL.TMP"), std::ios::binary);
        v << "viejo";
    }
    tabla_armado_t *t = vdefObra.datosRes.tablaRetiInf;
    // The job is shared by the tests, so the table is taken away for one call and put back before
    // anything is checked.
    vdefObra.datosRes.tablaRetiInf = NULL;
    BOOL bien = CIERTO;
    auto cajas = prueba_informes([&] { bien = losacarm_abre_mallas("OBRA", 1); });
    vdefObra.datosRes.tablaRetiInf = t;
    EXPECT_FALSE(bien);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_FALSE(losacarm_mallas_abierto());
    // Giving up the new file leaves the previous one under its name, with its content unchanged.
    EXPECT_EQ(lee("ARMMALL.TMP"), "viejo");
    // And the next opening works.
    EXPECT_TRUE(losacarm_abre_mallas("OBRA", 1));
    EXPECT_TRUE(losacarm_cierra_mallas());
}

TEST_F(Losacarm, ArmadurasPredeterminadas)
{
    planta_uni_t *pl = planta();
    pl->nGrupo = 3;
    // The 5 passed here is expected as 6 in the line with the number of groups.
    FILE *f = losacarm_abre_predeterminadas("OBRA", 5);
    ASSERT_NE(f, nullptr);
    losacarm_predeterminadas_grupo(pl, f);   // a group without zones
    datos_ref_barras_t d{};
    // These values are expected in the order "I, 2, 1, 4, 3"; the spacing of 20 does not appear in
    // the text.
    d.sup_inf = ARM_INFERIOR, d.nRedondos = 2, d.tipoAcero = 1, d.indDiam = 4, d.pata = 3, d.separacion = 20;
    const punto_t o{0, 0}, e{3, 0}, lim{0, 1};
    ref_barras_t *rb = rb_crea(&d, &o, &e, &lim);
    rb->nBarras = 2;
    rb->barras = (barra_ref_t *)mem_calloc(2, sizeof(barra_ref_t));
    // Of each bar the first two points are written, with six decimals: 0.4000004 becomes 0.400000
    // and 3.1234564 becomes 3.123456.
    rb->barras[0] = {{0, 0.2}, {3, 0.2}, {0, 0}};
    rb->barras[1] = {{0, 0.4000004}, {3.1234564, 0.4}, {0, 0}};
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(zonas, raf_crea(REF_ARM_BARRAS, rb));
    d.sup_inf = ARM_SUPERIOR;
    // The second zone has the same data on the top face and no bars, so it still gets its lines,
    // with a count of 0.
    arr_AnyadirPuntero(zonas, raf_crea(REF_ARM_BARRAS, rb_crea(&d, &o, &e, &lim)));
    pl_asigna_refuerzosArmForjado(zonas, pl);
    // The second call on the same open file adds a group after the empty one. Both carry group
    // number 3, which comes from the floor, and the job name and number of groups stay at the head
    // once.
    losacarm_predeterminadas_grupo(pl, f);
    ASSERT_TRUE(losacarm_cierra_predeterminadas(f, FALSO));
    EXPECT_EQ(lee("ARMPREDE.TMP"),
              crlf({"OBRA", "6 ; N\xA7 grupos", "3 ; N\xA7 grupo", "0 ; N\xA7 grupos de armaduras predeterminadas",
                    "3 ; N\xA7 grupo", "2 ; N\xA7 grupos de armaduras predeterminadas",
                    "I, 2, 1, 4, 3; Sup. o Inf, N\xA7 Redondos, Tipo Acero, Indice Diam, Pata",
                    "1, 0 ; Desnivel constante (0 \xA2 1), Indice losa Asociada",
                    "2 ; n\xA7 barras de arm. predeterminada", "0.000000, 0.200000, 3.000000, 0.200000",
                    "0.000000, 0.400000, 3.123456, 0.400000",
                    "S, 2, 1, 4, 3; Sup. o Inf, N\xA7 Redondos, Tipo Acero, Indice Diam, Pata",
                    "1, 0 ; Desnivel constante (0 \xA2 1), Indice losa Asociada",
                    "0 ; n\xA7 barras de arm. predeterminada"}));
}

TEST_F(Losacarm, LetrasYPuntosDeLineas)
{
    planta();
    struct caso {
        int32_t tipo;
        char letra;
        const char *palabra;
    } casos[] = {{PANYO_UNIDIR, 'U', "Unidireccional"}, {PANYO_ALVEOPLACA, 'U', "Unidireccional"},
                 {PANYO_RETICULAR, 'R', "Reticular"},     {PANYO_ABACO, 'A', "Abaco"},
                 {PANYO_LOSA, 'L', "Losa"},               {PANYO_LOSA_CIMENTACION, 'L', "Losa"}};
    for (const caso &c : casos) {
        const char *p = NULL;
        EXPECT_EQ(losacarm_tipo_losa(losa(c.tipo, 0, 0), &p), c.letra);
        EXPECT_STREQ(p, c.palabra);
    }
    char letra = 'x';
    // A hole has no letter: it is reported and gives 0. The word may be left out by passing null,
    // and the 'x' above shows that the 0 comes from the call.
    EXPECT_EQ(prueba_informes([&] { letra = losacarm_tipo_losa(losa(PANYO_HUECO, 0, 0), NULL); }).size(), 1u);
    EXPECT_EQ(letra, 0);
    const punto_t pn[2] = {{1, 2}, {3, 4}};
    linea_neg_t *l = lneg_crea(2, pn);
    EXPECT_EQ(losacarm_num_puntos(l), 2);
    // Points are numbered from 1, so for two points both 0 and 3 are outside and give null, while
    // 2 is the last one, (3, 4).
    EXPECT_EQ(losacarm_punto(l, 0), nullptr);
    EXPECT_DOUBLE_EQ(losacarm_punto(l, 2)->y, 4.0);
    EXPECT_EQ(losacarm_punto(l, 3), nullptr);
    lneg_libera_linea(l);
}

}  // namespace

namespace {

// Shortens the calls below. An entry gives the index of a diameter, the spacing or the number of
// bars, and the least and greatest depth in metres for which it is offered.
tabla_armado_t *tabla(int clase, char tipo, std::initializer_list<prueba_entrada_tabla_t> entradas)
{
    return prueba_tabla_armado(clase, tipo, entradas);
}

// The default mesh of a panel comes from the least steel its depth allows:
// for solid slabs area / spacing, for drop panels bars x area.
TEST_F(Losacarm, ArmaduraBasePorDefecto)
{
    datosRes_t &r = vdefObra.datosRes;
    // The tables hang from the job that all tests share, so they are kept here and put back at the
    // end.
    tabla_armado_t *guardadas[4] = {r.tablaLosasSup, r.tablaLosasInf, r.tablaAbacosSup, r.tablaAbacosInf};
    r.tablaLosasSup = tabla(TABLA_LOSAS, 'S', {{1, 400, 0.1, 0.5}});
    r.tablaLosasInf = tabla(TABLA_LOSAS, 'I', {{1, 150, 0.1, 0.5}, {1, 300, 0.1, 0.25}, {1, 350, 0.3, 0.6}});
    r.tablaAbacosSup = tabla(TABLA_ABACOS, 'S', {{0, 5, 0.2, 0.8}});
    r.tablaAbacosInf = tabla(TABLA_ABACOS, 'I', {{1, 4, 0.2, 0.8}, {1, 2, 0.2, 0.8}, {1, 3, 0.2, 0.8}});
    planta_uni_t *pl = planta();
    // At 0.25 the bottom table offers 150 and 300, and 300 has less steel; at 0.30 the choice is
    // 150 or 350 and gives 350. Both limits of an entry count as inside. A slab gets no top bars
    // by default although its table has them, while the drop panel takes 5 top bars and the fewest
    // bottom ones, 2 of 4, 2 and 3. No entry for the depth, code 5 or a waffle gives zeros.
    struct caso {
        const char *nombre;
        int32_t tipo;
        double canto;
        int norma;
        arm_base_t esperado;   // cada, fi
    } casos[] = {
        {"losa 25", PANYO_LOSA, 0.25, 1, {{0, 0, 300, 300}, {0, 0, 1, 1}}},
        {"losa 30", PANYO_LOSA, 0.30, 1, {{0, 0, 350, 350}, {0, 0, 1, 1}}},
        {"losa 55", PANYO_LOSA, 0.55, 1, {{0, 0, 350, 350}, {0, 0, 1, 1}}},
        {"losa fuera de tabla", PANYO_LOSA, 0.70, 1, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"losa norma 5", PANYO_LOSA, 0.25, 5, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"abaco", PANYO_ABACO, 0.40, 1, {{5, 5, 2, 2}, {0, 0, 1, 1}}},
        {"reticular", PANYO_RETICULAR, 0.40, 1, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
    };
    const int32_t norma = vdefObra.normaHorm;
    for (const caso &c : casos) {
        vdefObra.normaHorm = c.norma;
        panyo_t *pa = losa(c.tipo, 1, 0, 0, c.canto);
        arm_base_t a;
        // False means that the panel has no mesh of its own; the record is filled with the default
        // all the same.
        EXPECT_FALSE(armbasbi_efectiva(pa, &a)) << c.nombre;
        EXPECT_TRUE(armbasbi_iguales(&a, &c.esperado)) << c.nombre << ": " << a.cada[0] << " " << a.cada[2] << " "
                                                        << a.fi[2];
    }
    vdefObra.normaHorm = norma;
    // A record of its own is taken as it is.
    panyo_t *pa = losa(PANYO_LOSA, 1, 0);
    arm_propia(pa, 2);
    arm_base_t a;
    EXPECT_TRUE(armbasbi_efectiva(pa, &a));
    // With base 2 the last diameter is 5, and the second spacing is 110.
    EXPECT_EQ(a.fi[3], 5);
    EXPECT_EQ(a.cada[1], 110);
    (void)pl;
    // The tables made here are freed while the job still points to them; putting the old ones back
    // first would lose them.
    tablosas_libera_losas(r.tablaLosasSup), tablosas_libera_losas(r.tablaLosasInf);
    tablosas_libera_abacos(r.tablaAbacosSup), tablosas_libera_abacos(r.tablaAbacosInf);
    r.tablaLosasSup = guardadas[0], r.tablaLosasInf = guardadas[1];
    r.tablaAbacosSup = guardadas[2], r.tablaAbacosInf = guardadas[3];
}

}  // namespace

namespace {

// A record is valid for a depth when each of its four layers is a mesh the
// tables of its family offer there; the list follows the depth asked, and
// a record of no bars needs candidates of no bars on both faces.
TEST_F(Losacarm, ArmaduraBaseValidaParaSuCanto)
{
    datosRes_t &r = vdefObra.datosRes;
    tabla_armado_t *guardadas[4] = {r.tablaLosasSup, r.tablaLosasInf, r.tablaRetiSup, r.tablaRetiInf};
    r.tablaLosasSup = tabla(TABLA_LOSAS, 'S', {{1, 400, 0.1, 0.5}});
    r.tablaLosasInf = tabla(TABLA_LOSAS, 'I', {{1, 150, 0.1, 0.5}, {1, 300, 0.1, 0.25}, {1, 350, 0.3, 0.6}});
    r.tablaRetiSup = tabla(TABLA_RETI, 'S', {{0, 0, 0.1, 0.9}, {1, 2, 0.2, 0.4}});
    r.tablaRetiInf = tabla(TABLA_RETI, 'I', {{1, 2, 0.2, 0.4}});
    // The lists are freed after each change of tables, here and further down, so that no check
    // rests on candidates taken from earlier ones.
    armbasbi_libera_listas();
    // Depths are in centimetres here, against metres in the tables. Family 0 is checked with the
    // slab tables and 1 with the waffle ones; layers 0 and 1 belong to the top face, 2 and 3 to
    // the bottom. A spacing of 350 fails at 25 and passes at 30, where its entry begins, and 150
    // fails on top because just the bottom table has it. The waffle's empty top layer passes
    // through the no-bars entry of its top table.
    struct caso {
        const char *nombre;
        double canto;
        int familia;
        arm_base_t armadura;   // cada, fi
        bool valida;
    } casos[] = {
        {"losa 25", 25, 0, {{400, 400, 150, 300}, {1, 1, 1, 1}}, true},
        {"losa 25, malla de 30 cm", 25, 0, {{400, 400, 150, 350}, {1, 1, 1, 1}}, false},
        {"losa 30 con la misma malla", 30, 0, {{400, 400, 150, 350}, {1, 1, 1, 1}}, true},
        {"losa 30 y otro diametro", 30, 0, {{400, 400, 150, 350}, {1, 1, 1, 0}}, false},
        {"losa 30, inferior como superior", 30, 0, {{150, 400, 150, 350}, {1, 1, 1, 1}}, false},
        {"reticular 30", 30, 1, {{2, 0, 2, 2}, {1, 0, 1, 1}}, true},
        {"reticular sin barras arriba ni abajo", 30, 1, {{0, 0, 0, 0}, {0, 0, 0, 0}}, false},
        {"reticular 50 fuera de tabla", 50, 1, {{2, 0, 2, 2}, {1, 0, 1, 1}}, false},
    };
    for (const caso &c : casos)
        EXPECT_EQ(armbasbi_indice_y_num_barras_armadura_validos(c.canto, c.familia, &c.armadura, FALSO) != FALSO,
                  c.valida)
            << c.nombre;
    // No bars on both faces: valid once the bottom table offers them too.
    tablosas_libera_reti(r.tablaRetiInf);
    r.tablaRetiInf = tabla(TABLA_RETI, 'I', {{0, 0, 0.1, 0.9}, {1, 2, 0.2, 0.4}});
    armbasbi_libera_listas();
    const arm_base_t nada = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    // The record refused in the table above passes now, the difference being the no-bars entry in
    // the new bottom table.
    EXPECT_TRUE(armbasbi_indice_y_num_barras_armadura_validos(30, 1, &nada, FALSO));
    armbasbi_libera_listas();
    tablosas_libera_losas(r.tablaLosasSup), tablosas_libera_losas(r.tablaLosasInf);
    tablosas_libera_reti(r.tablaRetiSup), tablosas_libera_reti(r.tablaRetiInf);
    r.tablaLosasSup = guardadas[0], r.tablaLosasInf = guardadas[1];
    r.tablaRetiSup = guardadas[2], r.tablaRetiInf = guardadas[3];
}


// The candidate lists as the tables give them: from the least steel to the
// most, the top and bottom entries of one spacing and diameter as one
// candidate, the entries outside the depth left out, the no-bars entry
// first (named by the floor mode's text there); the list freed and its
// pointer cleared.
TEST_F(Losacarm, ListasDeCandidatos)
{
    datosRes_t &r = vdefObra.datosRes;
    tabla_armado_t *guardadas[4] = {r.tablaLosasSup, r.tablaLosasInf, r.tablaAbacosSup, r.tablaAbacosInf};
    r.tablaLosasSup = tabla(TABLA_LOSAS, 'S', {{1, 400, 0.1, 0.5}});
    r.tablaLosasInf = tabla(TABLA_LOSAS, 'I', {{1, 150, 0.1, 0.5}, {1, 300, 0.1, 0.25}, {1, 400, 0.1, 0.5}, {0, 0, 0.1, 0.5}});
    r.tablaAbacosSup = tabla(TABLA_ABACOS, 'S', {{0, 5, 0.2, 0.8}});
    r.tablaAbacosInf = tabla(TABLA_ABACOS, 'I', {{1, 4, 0.2, 0.8}, {1, 2, 0.2, 0.8}, {1, 3, 0.2, 0.8}});
    planta();
    // The slab entries with bars use index 1, so their candidates are named after the second
    // diameter of the series.
    const std::string d1 = obra_diametros_inf_losas(&vdefObra, FALSO)->diam[1].nombre;
    // The two indices point to the diameter on the bottom and top faces; -1 means that the face
    // does not offer the candidate. So 400, in both slab tables, is expected as 1 and 1, and 300,
    // in the bottom one, as 1 and -1.
    struct Candidato {
        int16_t cada, indPos, indNeg;
        std::string texto;
    };
    struct Caso {
        const char *nombre;
        // Held as a function so that each list is built inside the loop, under the trace of its
        // own case.
        std::function<array_t *()> lista;
        std::vector<Candidato> esperados;
    };
    // drop panels: bars x area, 5 of the top series' first diameter between
    // 2 and 3 of the bottom series' second
    const serie_diametros_t *sup = obra_diametros_material(&vdefObra, &vdefObra.acero_sup_forjados);
    const serie_diametros_t *inf = obra_diametros_inf_forjados(&vdefObra);
    // The expected drop panel order, 2, 5, 3, 4, depends on the real areas of the job's diameters.
    // If the series change, the test stops here and not at a puzzling difference in order.
    ASSERT_GT(5 * sup->diam[0].area_m2, 2 * inf->diam[1].area_m2);
    ASSERT_LT(5 * sup->diam[0].area_m2, 3 * inf->diam[1].area_m2);
    const std::string d1a = inf->diam[1].nombre, d0s = sup->diam[0].nombre;
    // A wider spacing means less steel, hence 400, 300, 150 after the entry without bars. At 30
    // the entry of 300 is gone, as it ends at 0.25.
    const Caso CASOS[] = {
        {"losa 25", [] { return loarbas_lista_losa(25, FALSO); },
         {{0, 0, -1, ""}, {400, 1, 1, d1}, {300, 1, -1, d1}, {150, 1, -1, d1}}},
        {"losa 30", [] { return loarbas_lista_losa(30, FALSO); }, {{0, 0, -1, ""}, {400, 1, 1, d1}, {150, 1, -1, d1}}},
        {"losa 70", [] { return loarbas_lista_losa(70, FALSO); }, {}},
        {"abaco 40", [] { return loarbas_lista_abaco(40); },
         {{2, 1, -1, d1a}, {5, -1, 0, d0s}, {3, 1, -1, d1a}, {4, 1, -1, d1a}}},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.nombre);
        array_t *l = c.lista();
        // A depth that no entry covers, such as 70, gives an empty list and not a null one.
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(arr_GetNumElementos(l), c.esperados.size());
        for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) {
            const loarbas_candidato_t *e = (const loarbas_candidato_t *)arr_GetPuntero(l, i);
            const Candidato &x = c.esperados[i];
            EXPECT_EQ(e->cada, x.cada) << i;
            EXPECT_EQ(e->indPos, x.indPos) << i;
            EXPECT_EQ(e->indNeg, x.indNeg) << i;
            EXPECT_EQ(std::string(e->texto), x.texto) << i;
        }
        loarbas_libera_lista(&l);
        EXPECT_EQ(l, nullptr);
    }
    // In the floor mode a candidate of no bars takes the mode's text.
    const int16_t modo = progEje;
    progEje = PUNIDIR;
    // The texts have to be loaded before the list is built, because the candidate of no bars takes
    // its name from them.
    tu_carga(TU_NOMBRE_UNI, 0);
    array_t *l = loarbas_lista_losa(25, FALSO);
    ASSERT_EQ(arr_GetNumElementos(l), 4u);
    EXPECT_STREQ(((const loarbas_candidato_t *)arr_GetPuntero(l, 0))->texto, tu_texto(175));
    // Without this, the comparison above would also pass if both texts were empty.
    EXPECT_STRNE(tu_texto(175), "");
    loarbas_libera_lista(&l);
    tu_cierra();
    // The mode is global and would otherwise carry over into the tests that follow.
    progEje = modo;
    tablosas_libera_losas(r.tablaLosasSup), tablosas_libera_losas(r.tablaLosasInf);
    tablosas_libera_abacos(r.tablaAbacosSup), tablosas_libera_abacos(r.tablaAbacosInf);
    r.tablaLosasSup = guardadas[0], r.tablaLosasInf = guardadas[1];
    r.tablaAbacosSup = guardadas[2], r.tablaAbacosInf = guardadas[3];
}

// The floor check asks each two-way panel whether its effective mesh (its
// own, else its default) is one the tables of its kind offer for its
// depth, and whether the mesh was its own.
TEST_F(Losacarm, CompruebaPanyo)
{
    datosRes_t &r = vdefObra.datosRes;
    // Pointers to the job's own fields let one loop save the eight tables and another free and
    // restore them. The order matters to the last loop, which picks the freeing function by
    // position.
    tabla_armado_t **tablas[8] = {&r.tablaLosasSup, &r.tablaLosasInf, &r.tablaLosasCimSup, &r.tablaLosasCimInf,
                                  &r.tablaRetiSup,  &r.tablaRetiInf,  &r.tablaAbacosSup,   &r.tablaAbacosInf};
    tabla_armado_t *guardadas[8];
    for (int k = 0; k < 8; k++) guardadas[k] = *tablas[k];
    r.tablaLosasSup = tabla(TABLA_LOSAS, 'S', {{0, 0, 0.1, 0.5}, {1, 400, 0.1, 0.5}});
    r.tablaLosasInf = tabla(TABLA_LOSAS, 'I', {{1, 150, 0.1, 0.5}});
    // Foundation slabs get a diameter and spacing found in no other table here, so a check against
    // the wrong family gives the wrong answer in both directions.
    r.tablaLosasCimSup = tabla(TABLA_LOSAS, 'S', {{2, 100, 0.1, 0.9}});
    r.tablaLosasCimInf = tabla(TABLA_LOSAS, 'I', {{2, 100, 0.1, 0.9}});
    r.tablaRetiSup = tabla(TABLA_RETI, 'S', {{0, 0, 0.1, 0.9}, {1, 2, 0.1, 0.9}});
    // The no-bars entry ends at 0.35 on the bottom face, so a waffle with its default of no bars
    // passes at 0.30 and fails at 0.40.
    r.tablaRetiInf = tabla(TABLA_RETI, 'I', {{0, 0, 0.1, 0.35}, {1, 2, 0.1, 0.9}});
    r.tablaAbacosSup = tabla(TABLA_ABACOS, 'S', {{0, 5, 0.2, 0.8}});
    r.tablaAbacosInf = tabla(TABLA_ABACOS, 'I', {{1, 4, 0.2, 0.8}, {1, 2, 0.2, 0.8}});
    // Drops what earlier checks may have kept of other tables; the same call comes again before
    // the ones made here are freed.
    armbasbi_libera_tablas();
    planta();
    // A default slab passes with no top bars because its top table has a no-bars entry. The drop
    // panel passes with 5 and 2 bars, its default, and fails with 3 at the bottom, where the table
    // has 4 and 2. Depths of 0.70 for a slab and 0.90 for a drop panel lie beyond every entry.
    struct caso {
        const char *nombre;
        int32_t tipo;
        double canto;
        bool propia;
        arm_base_t armadura;   // cada, fi (when propia)
        bool valida;
    } casos[] = {
        {"losa por defecto, sin barras arriba", PANYO_LOSA, 0.25, false, {}, true},
        {"losa con malla propia de la tabla", PANYO_LOSA, 0.25, true, {{400, 400, 150, 150}, {1, 1, 1, 1}}, true},
        {"losa sin barras arriba por su cuenta", PANYO_LOSA, 0.25, true, {{0, 0, 150, 150}, {0, 0, 1, 1}}, true},
        {"losa con malla que la tabla no da", PANYO_LOSA, 0.25, true, {{400, 400, 150, 200}, {1, 1, 1, 1}}, false},
        {"losa con el diametro de otra malla", PANYO_LOSA, 0.25, true, {{400, 400, 150, 150}, {1, 1, 1, 2}}, false},
        {"losa fuera de tabla", PANYO_LOSA, 0.70, false, {}, false},
        {"losa con la malla de las losas sobre terreno", PANYO_LOSA, 0.25, true, {{100, 100, 100, 100}, {2, 2, 2, 2}}, false},
        {"losa sobre terreno por defecto", PANYO_LOSA_CIMENTACION, 0.50, false, {}, true},
        {"losa sobre terreno con la malla de las losas", PANYO_LOSA_CIMENTACION, 0.25, true,
         {{400, 400, 150, 150}, {1, 1, 1, 1}}, false},
        {"reticular sin barras", PANYO_RETICULAR, 0.30, false, {}, true},
        {"reticular sin barras abajo fuera de tabla", PANYO_RETICULAR, 0.40, false, {}, false},
        {"reticular con barras propias", PANYO_RETICULAR, 0.40, true, {{2, 2, 2, 2}, {1, 1, 1, 1}}, true},
        {"abaco por defecto", PANYO_ABACO, 0.40, false, {}, true},
        {"abaco con barras que la tabla no da", PANYO_ABACO, 0.40, true, {{5, 5, 3, 3}, {0, 0, 1, 1}}, false},
        {"abaco fuera de tabla", PANYO_ABACO, 0.90, false, {}, false},
    };
    for (const caso &c : casos) {
        panyo_t *pa = losa(c.tipo, 1, 0, 0, c.canto);
        if (c.propia) {
            if (pa->datos_tipo_panyo == NULL) pa->datos_tipo_panyo = pa_crea_arm_base();
            pabi_asigna_arm_base_fi_cada(pa, c.armadura.fi, c.armadura.cada);
        }
        // Starts as the opposite of the expected answer, so the check passes only if the call sets
        // it.
        BOOL definida = !c.propia;
        EXPECT_EQ(armbasbi_comprueba_panyo(pa, &definida) != FALSO, c.valida) << c.nombre;
        EXPECT_EQ(definida != FALSO, c.propia) << c.nombre;
    }
    armbasbi_libera_tablas();
    // Each table is freed by the function of its kind, slabs, waffles and then drop panels, before
    // its field gets the saved pointer back.
    for (int k = 0; k < 8; k++) {
        if (k < 4) tablosas_libera_losas(*tablas[k]);
        else if (k < 6) tablosas_libera_reti(*tablas[k]);
        else tablosas_libera_abacos(*tablas[k]);
        *tablas[k] = guardadas[k];
    }
}

}  // namespace
