// Tests of the job data listing: the two chapter formats and the slots that
// leave chapters unmarked, the choices of a job without groups carried over
// by title, the columns sorted by name, the chapter and subchapter numbers
// over what is written only, the materials chapter left out whole, and the
// work files of the listings, one a run and never shared.
#include "lstdatos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "convers.h"
#include "lsttrab.h"
#include "obrapath.h"
#include "oplserv.h"
#include "plat_unidad.h"
#include "plantesp.h"
#include "prueba_floorprog_obra.h"
#include "prueba_planta.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

std::string E(uint16_t n) { return msg_texto(LSTDATOS_CATALOGO, n); }

std::string lee_suite(const char *ruta)
{
    char sistema[1024];
    if (plat_ruta_sistema(ruta, sistema, sizeof sistema) != 0) return "";
    std::ifstream f(sistema, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void marca_todo(formato_t *f, int16_t m)
{
    for (uint16_t i = 0; i < frt_NumCapitulos(f); i++) frt_GetCapitulo(f, (int32_t)i)->marcado = m;
}

std::vector<std::string> titulos(const formato_t &f)
{
    std::vector<std::string> t;
    for (uint16_t i = 0; i < f.numCapitulos; i++) t.push_back(f.capitulo[i].titulo);
    return t;
}

void piezas(listado_t *l, const char *titulo, obra_t *) { vlist_escribe_linea(l, titulo); }
void empujes(listado_t *l, const char *titulo, obra_t *) { vlist_escribe_linea(l, titulo); }

class DatosObra : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();   // groups 1 and 2
        prueba_fp_grupos_en_selector(grupos_);   // names the job \OBRAS\CASA.Q8E
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        opl_registra_servicios(NULL);
    }
    void TearDown() override
    {
        opl_registra_servicios(NULL);
        ple_termina();
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        PruebaPlanta::TearDown();
    }
    // The listing of a format written into a work file of the job.
    std::string escrito(obra_t *obra, const formato_t &f)
    {
        char *fichero = lsttrab_crea(vdefObra.nombre, "LD");
        EXPECT_NE(fichero, nullptr);
        if (fichero == nullptr) return "";
        lstdatos_escribe(fichero, obra, &f);
        std::string t = lee_suite(fichero);
        lsttrab_borra(fichero);
        return t;
    }
    planta_uni_t *grupos_[3] = {};
    int32_t sistema_ = 1;
};

TEST_F(DatosObra, FormatosConYSinGrupos)
{
    formato_t con{}, sin{};
    lstdatos_formato(&con, CIERTO);
    lstdatos_formato(&sin, FALSO);
    EXPECT_EQ(titulos(con), (std::vector<std::string>{E(890), E(891), E(892), E(1260), E(1190), E(893), E(894),
                                                       E(895), E(896)}));
    EXPECT_EQ(titulos(sin), (std::vector<std::string>{E(890), E(1393), E(893), E(1190), E(894), E(895), E(896)}));
    ASSERT_EQ(con.capitulo[ACCIONES_CONSIDERADAS].numSubCap, SUBCAPITULOS_ACCIONES);
    const uint16_t acciones[] = {897, 89, 90, 98, 1284, 1283, 1191};
    for (int k = 0; k < SUBCAPITULOS_ACCIONES; k++)
        EXPECT_EQ(con.capitulo[ACCIONES_CONSIDERADAS].subCapitulo[k].titulo, E(acciones[k])) << k;
    ASSERT_EQ(sin.capitulo[4].numSubCap, 4);
    EXPECT_EQ(std::string(sin.capitulo[4].subCapitulo[3].titulo), E(1191));
    EXPECT_EQ(std::string(con.capitulo[MATERIALES_UTILIZADOS].subCapitulo[1].titulo), E(902));
    // The steel members and the earth pressures have no service: unmarked.
    for (int i = 0; i < LSTDATOS_NUM_CAPITULOS; i++) EXPECT_EQ(con.capitulo[i].marcado, i == 3 ? 0 : 1) << i;
    for (int k = 0; k < SUBCAPITULOS_ACCIONES; k++)
        EXPECT_EQ(con.capitulo[ACCIONES_CONSIDERADAS].subCapitulo[k].marcado, k == 5 ? 0 : 1) << k;
    frt_Libera(&con);

    opl_servicios_t s{};
    s.piezas = piezas;
    s.empujes = empujes;
    opl_registra_servicios(&s);
    lstdatos_formato(&con, CIERTO);
    EXPECT_EQ(con.capitulo[3].marcado, 1);
    EXPECT_EQ(con.capitulo[ACCIONES_CONSIDERADAS].subCapitulo[5].marcado, 1);
    frt_Libera(&con);
    frt_Libera(&sin);
}

// A job without groups: what is chosen in its seven chapters is what the
// nine-chapter format lists, by title.
TEST_F(DatosObra, SinGruposLasEleccionesPasanPorTitulo)
{
    struct Caso {
        int marcado;                 // the only chapter marked in the dialog
        int listado;                 // the chapter of the working format marked
    } casos[] = {{0, 0}, {1, 1}, {2, 5}, {3, 4}, {4, 6}, {5, 7}, {6, 8}};
    for (const Caso &c : casos) {
        formato_t d{}, t{};
        lstdatos_formato(&d, FALSO);
        marca_todo(&d, 0);
        frt_GetCapitulo(&d, 0);
        d.capitulo[c.marcado].marcado = 1;
        lstdatos_formato_trabajo(&t, &d, FALSO);
        ASSERT_EQ(t.numCapitulos, LSTDATOS_NUM_CAPITULOS);
        for (int i = 0; i < LSTDATOS_NUM_CAPITULOS; i++)
            EXPECT_EQ(t.capitulo[i].marcado, i == c.listado ? 1 : 0) << c.marcado << " " << i;
        EXPECT_EQ(std::string(t.capitulo[1].titulo), E(1393));
        frt_Libera(&d);
        frt_Libera(&t);
    }
    // The subchapters: 89 90 98 1191 into 1 2 3 6; 897 1284 1283 never.
    formato_t d{}, t{};
    lstdatos_formato(&d, FALSO);
    d.capitulo[4].subCapitulo[1].marcado = 0;   // 90
    d.capitulo[6].subCapitulo[0].marcado = 0;   // 901
    lstdatos_formato_trabajo(&t, &d, FALSO);
    const capitulo_t *a = t.capitulo[ACCIONES_CONSIDERADAS].subCapitulo;
    const int esperado[SUBCAPITULOS_ACCIONES] = {0, 1, 0, 1, 0, 0, 1};
    for (int k = 0; k < SUBCAPITULOS_ACCIONES; k++) EXPECT_EQ(a[k].marcado, esperado[k]) << k;
    EXPECT_EQ(t.capitulo[MATERIALES_UTILIZADOS].subCapitulo[0].marcado, 0);
    EXPECT_EQ(t.capitulo[MATERIALES_UTILIZADOS].subCapitulo[1].marcado, 1);
    frt_Libera(&d);
    frt_Libera(&t);
}

TEST_F(DatosObra, PilaresOrdenadosPorNombre)
{
    EXPECT_EQ(lstdatos_pilares_ordenados(&vdefObra), nullptr);   // no columns
    obra_t o = vdefObra;
    pilar_t p[5] = {};
    const char *nombres[5] = {"P10", "P2", "A1", "P1", "B"};
    for (int i = 0; i < 5; i++) p[i].ref = (char *)nombres[i];
    o.pilar = p;
    o.numPilares = 5;
    pilar_t **s = lstdatos_pilares_ordenados(&o);
    ASSERT_NE(s, nullptr);
    std::vector<std::string> orden;
    for (int i = 0; i < 5; i++) orden.push_back(s[i]->ref);
    EXPECT_EQ(orden, (std::vector<std::string>{"B", "A1", "P1", "P2", "P10"}));
    EXPECT_EQ(o.pilar, p);   // the job's array stays as it was
    EXPECT_STREQ(p[0].ref, "P10");
    mem_free(s);
}

// Chapters and subchapters left out take no number; chapter 6 writes its
// title itself, the others through their writers.
TEST_F(DatosObra, NumeracionSobreLoEscrito)
{
    formato_t f{};
    lstdatos_formato(&f, CIERTO);
    f.capitulo[1].marcado = 0;                                  // groups and floors
    f.capitulo[ACCIONES_CONSIDERADAS].subCapitulo[0].marcado = 0;   // 897
    f.capitulo[ACCIONES_CONSIDERADAS].subCapitulo[2].marcado = 0;   // 90
    const std::string t = escrito(&vdefObra, f);
    EXPECT_NE(t.find(E(1142)), std::string::npos);
    EXPECT_NE(t.find("1." + E(890)), std::string::npos);
    EXPECT_EQ(t.find(E(891)), std::string::npos);
    // 892 is 2; 1260 has no service; 1190, 893 and 894 follow.
    EXPECT_NE(t.find("2." + E(892)), std::string::npos);
    EXPECT_EQ(t.find(E(1260)), std::string::npos);
    EXPECT_NE(t.find("5." + E(894)), std::string::npos);
    EXPECT_NE(t.find("5.1 " + E(89)), std::string::npos);
    EXPECT_NE(t.find("5.2 " + E(98)), std::string::npos);
    EXPECT_EQ(t.find(E(897)), std::string::npos);
    EXPECT_EQ(t.find(E(1283)), std::string::npos);   // no earth pressures, no service
    EXPECT_NE(t.find("7." + E(896)), std::string::npos);
    EXPECT_NE(t.find("7.1 " + E(901)), std::string::npos);
    EXPECT_NE(t.find("7.2 " + E(902)), std::string::npos);
    EXPECT_NE(t.find("7.2." + E(1252)), std::string::npos);
    EXPECT_LT(t.find("1." + E(890)), t.find("5." + E(894)));
    frt_Libera(&f);
}

TEST_F(DatosObra, ServiciosRegistradosYObraSinGrupos)
{
    opl_servicios_t s{};
    s.piezas = piezas;
    opl_registra_servicios(&s);
    formato_t f{};
    lstdatos_formato(&f, CIERTO);
    std::string t = escrito(&vdefObra, f);
    EXPECT_NE(t.find("4." + E(1260)), std::string::npos);   // the slot's chapter takes its number

    // Without groups, chapters 2 and 3 and subchapter 897 are left out even
    // when marked.
    obra_t o{};
    obra_crea(&o, CIERTO, CIERTO);
    ASSERT_EQ(o.numGrupos, 0);
    o.nombre = cad_duplica("\\OBRAS\\SOLO.Q8E");
    o.titulo_1 = cad_duplica("Sin grupos");
    t = escrito(&o, f);
    EXPECT_EQ(t.find(E(892)), std::string::npos);
    EXPECT_EQ(t.find(E(1260)), std::string::npos);
    EXPECT_EQ(t.find(E(897)), std::string::npos);
    EXPECT_NE(t.find("5." + E(894)), std::string::npos);   // 890 891 1190 893 before it
    EXPECT_NE(t.find("6." + E(895)), std::string::npos);
    obra_libera(&o);
    frt_Libera(&f);
}

TEST_F(DatosObra, MaterialesSinSubcapitulosNoEscribeNada)
{
    formato_t f{};
    lstdatos_formato(&f, CIERTO);
    marca_todo(&f, 0);
    f.capitulo[0].marcado = 1;
    f.capitulo[MATERIALES_UTILIZADOS].marcado = 1;   // marked, its two subchapters not
    const std::string t = escrito(&vdefObra, f);
    EXPECT_NE(t.find("1." + E(890)), std::string::npos);
    EXPECT_EQ(t.find(E(896)), std::string::npos);
    frt_Libera(&f);
}

// Each listing has a work file of its own in the job's temporary folder;
// deleting one leaves the other.
TEST_F(DatosObra, FicherosDeTrabajoPropios)
{
    char *a = lsttrab_crea(vdefObra.nombre, "LD");
    char *b = lsttrab_crea(vdefObra.nombre, "LD");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_STRNE(a, b);
    char *otro = opath_fichero_tmp(vdefObra.nombre, "OTRO");
    char *carpeta = vdir_directorio(otro), *de_a = vdir_directorio(a);
    EXPECT_STREQ(de_a, carpeta);
    cad_libera(de_a);
    cad_libera(carpeta);
    cad_libera(otro);
    EXPECT_TRUE(vdir_existe_fichero(a));
    std::string nombre_b = b;
    lsttrab_borra(b);
    EXPECT_FALSE(vdir_existe_fichero(nombre_b.c_str()));
    EXPECT_TRUE(vdir_existe_fichero(a));
    lsttrab_borra(a);
}

}   // namespace
