// What TRABEX answers for the services it does not have.  The steel member
// and plate-data services: the column copy of the job reaches them on a
// steel column and goes on, told once that the option is not available,
// instead of ending the program.  The menu rows of parts still to come,
// chosen after an edit: each says so once, and the program goes on with the
// floor it holds as it was (the edit saved as the same session without
// them saves it).  A job holding a record the program cannot read, read
// by the readers of a job (obra_lee, the last job, a script's "LEE OBRA"):
// refused with one box, the record an empty job, the last-job file, the
// job file and the open streams as they were.  The changes that would leave
// a steel storey the first of a column without base-plate data (deleting
// floors, raising the start group, a first-floor row made steel) are
// refused, the column named, and the job stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chkobras.h"
#include "dlgplant.h"
#include "hedpilar.h"
#include "opgpigpf.h"
#include "defperf.h"
#include "descpiez.h"
#include "esftrian.h"
#include "fobra.h"
#include "obra_metalica.h"
#include "obrafich.h"
#include "plat_caja.h"
#include "plat_proceso.h"
#include "pzmetstr.h"
#include "selobra.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "obra.h"
#include "obrapil.h"
#include "placas.h"
#include "velkdir.h"
#include "cajas_dialogo.h"
#include "prueba_grupos_obra.h"
#include "prueba_informes.h"
#include "prueba_miembro.h"
#include "prueba_pantalla_planta.h"
#include "prueba_pilares_obra.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const std::string NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";

// The member is a real one, a flat bar of its own; the plate data real
// ones too: no plate, an anchorage zone of 0.40 x 0.50.
miembro_metalico_t *miembro_pletina() { return prueba_miembro_crea(10); }   // 0.20 x 0.005

pilar_t pilar_metalico()
{
    pilar_t p{};
    p.numPlantas = 1;
    p.ref = cad_duplica("P1");
    p.planta = (planta_pilar_t *)mem_calloc(1, sizeof(planta_pilar_t));
    p.planta[0].tramos.numTramos = 1;
    p.planta[0].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    p.planta[0].pieza = descpiez_crea_metalica(miembro_pletina(), CIERTO);
    p.dat_placa_anclaje = datancl_crea(NULL, FALSO, 0.40, 0.50);
    return p;
}

// The program's screen and the dialog engine's boxes, answered and read.
class TrabexAusentes : public UnidadTrabex {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
    }
    void TearDown() override
    {
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        UnidadTrabex::TearDown();
    }
    std::vector<std::string> cajas_de(const std::function<void()> &f)
    {
        cajas_mostradas.clear();
        f();
        std::vector<std::string> t = cajas_mostradas;
        cajas_mostradas.clear();
        return t;
    }
};

TEST_F(TrabexAusentes, CopiarUnPilarMetalicoCopiaSuPlaca)
{
    obra_t obra{};
    pilar_t origen = pilar_metalico();
    pilar_t copia{}, otra{};
    std::vector<std::string> cajas = cajas_de([&] { obra_copia_pilar(&obra, &copia, &origen); });
    // the plate data and the member are copied for real, without a word
    EXPECT_TRUE(cajas.empty()) << testing::PrintToString(cajas);
    ASSERT_NE(copia.planta, nullptr);
    ASSERT_NE(copia.planta[0].pieza, nullptr);
    EXPECT_EQ(descpiez_tipo(copia.planta[0].pieza), DESCPIEZ_METALICA);
    EXPECT_NE(descpiez_piezamet(copia.planta[0].pieza), descpiez_piezamet(origen.planta[0].pieza));
    EXPECT_TRUE(pzmetstr_piezamet_iguales(descpiez_piezamet(copia.planta[0].pieza), descpiez_piezamet(origen.planta[0].pieza)));
    EXPECT_EQ(descpiez_traspuesta(copia.planta[0].pieza), CIERTO);
    ASSERT_NE(copia.dat_placa_anclaje, nullptr);
    EXPECT_NE(copia.dat_placa_anclaje, origen.dat_placa_anclaje);
    EXPECT_EQ(datancl_iguales(copia.dat_placa_anclaje, origen.dat_placa_anclaje), CIERTO);

    // A second copy, the comparison and the extent go on without a word.
    double L = 1.0, R = 1.0, B = 1.0, T = 1.0;
    BOOL iguales = FALSO;
    cajas = cajas_de([&] {
        obra_copia_pilar(&obra, &otra, &origen);
        iguales = descpiez_iguales(copia.planta[0].pieza, origen.planta[0].pieza);
        descpiez_distancias_bordes(copia.planta[0].pieza, NULL, &R, &L, &T, &B);
    });
    EXPECT_TRUE(cajas.empty());   // the extent is the member's own
    EXPECT_EQ(iguales, CIERTO);
    EXPECT_NEAR(L + R + B + T, 0.2 + 0.005, 1e-12);   // the flat bar 0.2 x 0.005
    cajas = cajas_de([&] { descpiez_distancias_bordes(copia.planta[0].pieza, NULL, &R, &L, &T, &B); });
    EXPECT_TRUE(cajas.empty());

    obra_libera_pilar(&origen, NULL);
    obra_libera_pilar(&copia, NULL);
    obra_libera_pilar(&otra, NULL);
}

// A beam entered on group 2 (twice: the second one, on the first, is
// refused), then the rows given, then the group saved and the program
// closed through its exit question.
GuionSesion viga_filas_y_graba(int vigas, const std::vector<std::pair<int, std::pair<int, int>>> &filas)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    for (int i = 0; i < vigas; i++)
        g.registro(en_menu(0)).menu(4, 2).clic_en_planta(2.75, 0.0).clic_en_planta(2.75, 5.0);
    for (const auto &[menu, fila] : filas) g.registro(en_menu(menu)).menu(fila.first, fila.second);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

int veces(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) n++;
    return n;
}

class TrabexAusentesTrasEditar : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void restaura()
    {
        std::filesystem::remove_all(dat);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", dat,
                              std::filesystem::copy_options::recursive);
    }
};

// The rows of parts still to come (none is left in the floor's menus)
// after a new beam: one box each, exit 0, and the job's files those of the
// session without the rows (the new beam in group 2's file).  So too after
// a second beam refused on the first, which put the floor of the open step
// back while the line went on drawing its cursor.
TEST_P(TrabexAusentesTrasEditar, ElProgramaSigueConLaPlantaComoEstaba)
{
    VENTANAS_DE_SESION(GetParam());
    const auto instalados = ficheros();
    ResultadoSesion sin = corre(viga_filas_y_graba(1, {}), GetParam());
    ASSERT_EQ(sin.codigo, 0) << sin.ficheros[ERRORES] << sin.ficheros[MENSAJES];
    const auto editados = ficheros();
    ASSERT_NE(editados.at("GR002.PLN"), instalados.at("GR002.PLN")) << "the beam saved";

    const std::vector<std::pair<int, std::pair<int, int>>> AUSENTES = {};   // every row of the floor is real now
    for (int vigas : {1, 2}) {
        SCOPED_TRACE(vigas);
        restaura();
        ResultadoSesion r = corre(viga_filas_y_graba(vigas, AUSENTES), GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), (int)AUSENTES.size()) << r.ficheros[MENSAJES];
        EXPECT_EQ(veces(r.ficheros[MENSAJES], "se solapa"), vigas - 1) << r.ficheros[MENSAJES];
        const auto despues = ficheros();
        for (const auto &[nombre, bytes] : editados) {
            auto d = despues.find(nombre);
            EXPECT_TRUE(d != despues.end() && d->second == bytes) << nombre;
        }
        EXPECT_EQ(despues.size(), editados.size());
    }
}
INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexAusentesTrasEditar, ::testing::Values("headless", "x11"));


// The extents of a steel start are its anchorage zone's: the flat bar
// 0.20 x 0.005 turned a quarter, in a zone of 0.40 x 0.50 centred on it.
TEST_F(TrabexAusentes, LaZonaDeAnclajeDaLaExtensionDelArranque)
{
    pilar_t p = pilar_metalico();
    double xi = 0, xf = 0, yi = 0, yf = 0;
    std::vector<std::string> cajas = cajas_de([&] {
        dibancl_anchos_anclaje(p.planta[0].pieza, NULL, NULL, CIERTO, p.dat_placa_anclaje, NULL, &xi, &xf, &yi, &yf);
    });
    EXPECT_TRUE(cajas.empty()) << testing::PrintToString(cajas);
    EXPECT_NEAR(xi, 0.25, 1e-9);   // the turn puts the 0.50 along x
    EXPECT_NEAR(xf, 0.25, 1e-9);
    EXPECT_NEAR(yi, 0.20, 1e-9);
    EXPECT_NEAR(yf, 0.20, 1e-9);
    obra_libera_pilar(&p, NULL);
}

const char *const OBRA_PRUEBA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";
const char *const OBRA_METAL = "\\USR\\VELK\\Q8W\\DATOS\\METAL.Q8E";
// The read error of the job whose steel member is damaged, and the text of
// the report box i (a report of the basic layer: no dialog engine here).
const std::string LEYENDO_METAL = std::string("Error leyendo fichero ") + OBRA_METAL;
std::string error_leyendo(int i)
{
    const std::string t = i < plat_caja_num_mostradas() ? plat_caja_mostrada(i)->texto : "";
    const size_t p = t.find("Error leyendo");
    return p == std::string::npos ? t : t.substr(p, LEYENDO_METAL.size());
}

// The test job written by its tool, and a copy of it whose first column is
// steel.
class TrabexRehusa : public TrabexAusentes {
protected:
    void SetUp() override
    {
        TrabexAusentes::SetUp();
        const char *args[] = {OBRA_PRUEBA, nullptr};
        ASSERT_EQ(plat_proceso_ejecuta(TRABEX_OBRA_PRUEBA, args), 0);
        std::filesystem::copy_file(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.Q8E"), metal_,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(prueba_obra_con_pilar_metalico(metal_));
        conf_lee_internacional(NULL);
    }
    std::filesystem::path metal_ = unidad.en("usr/VELK/Q8W/DATOS/METAL.Q8E");
    std::filesystem::path ultima_ = unidad.en("usr/VELK/Q8W/ENTPIL2.ULT");
};

// Read by name and as the last job: its damaged steel member's read error
// said, the job refused, and nothing changed; the next read of a good job
// then goes as ever.
TEST_F(TrabexRehusa, UnaObraRehusadaSeDiceYNadaCambia)
{
    for (const bool ultima : {false, true}) {
        SCOPED_TRACE(ultima ? "la ultima obra" : "por su nombre");
        obra_graba_ultima_obra(OBRA_METAL, CIERTO, FALSO);
        const std::string ult = UnidadPrueba::lee(ultima_), q8e = UnidadPrueba::lee(metal_);
        obra_t o;
        obra_crea(&o, CIERTO, FALSO);   // (opens the job's combination library)
        const int32_t abiertos = vio_num_registrados();
        if (!ultima) o.nombre = cad_duplica(OBRA_METAL);
        int r = -1;
        const int antes = plat_caja_num_mostradas();
        std::vector<std::string> cajas =
            cajas_de([&] { r = selobra_lee_obra(&o, NULL, ultima ? obra_abre_ultima_obra : NULL); });
        EXPECT_EQ(r, SELOBRA_REHUSADA);
        EXPECT_TRUE(cajas.empty());   // the read error's report, and no second word
        EXPECT_EQ(plat_caja_num_mostradas() - antes, 1);
        EXPECT_EQ(error_leyendo(antes), LEYENDO_METAL);
        EXPECT_EQ(o.nombre, nullptr);
        EXPECT_EQ(o.numPilares, 0);
        EXPECT_EQ(vio_num_registrados(), abiertos);
        EXPECT_EQ(UnidadPrueba::lee(ultima_), ult);
        EXPECT_EQ(UnidadPrueba::lee(metal_), q8e);
        obra_libera(&o);

        obra_crea(&o, CIERTO, FALSO);
        o.nombre = cad_duplica(OBRA_PRUEBA);
        EXPECT_EQ(selobra_lee_obra(&o, NULL, NULL), SELOBRA_LEIDA);
        EXPECT_GT(o.numPilares, 0);
        obra_libera(&o);
    }
}

// A script reads the good job into slot 0, then the refused one into slot
// 1: said, slot 1 left empty, the script ends there (the program goes on).
TEST_F(TrabexRehusa, LeeObraDeUnGuionRehusadaDejaSuHuecoVacio)
{
    UnidadPrueba::escribe(unidad.en("CHK/REHUSA.SCR"), std::string("LEE OBRA\r\nOBRA\r\n0\r\nNOMBRE\r\n") + OBRA_PRUEBA +
                                                           "\r\n*\r\nLEE OBRA\r\nOBRA\r\n1\r\nNOMBRE\r\n" + OBRA_METAL +
                                                           "\r\n*\r\nFIN\r\n");
    const std::string q8e = UnidadPrueba::lee(metal_);
    chk_lista_obras_t lista = {0, NULL};
    BOOL bien = CIERTO;
    const int antes = plat_caja_num_mostradas();
    std::vector<std::string> cajas = cajas_de([&] { bien = chk_lee_script("\\CHK\\REHUSA", &lista); });
    EXPECT_FALSE(bien);
    ASSERT_EQ(lista.numObras, 2);
    ASSERT_NE(lista.obra[0], nullptr);
    EXPECT_GT(lista.obra[0]->numPilares, 0);
    EXPECT_EQ(lista.obra[1], nullptr);
    EXPECT_TRUE(cajas.empty());
    EXPECT_EQ(plat_caja_num_mostradas() - antes, 1);
    EXPECT_EQ(error_leyendo(antes), LEYENDO_METAL);
    EXPECT_EQ(UnidadPrueba::lee(metal_), q8e);
    chk_libera_lista(&lista);
}
// A job of groups 1 | 2 | 3 4 5 | 6 and column P1 from group 1 (standing on
// floor 1) to group 4, its storey on floor 3 steel: the first storey stays
// concrete with no plate.  Every change that leaves the steel storey first
// gives the column default plate data (no plate, the anchorage zone by
// default), without a word.
class TrabexPlacaArranque : public TrabexAusentes {
protected:
    void SetUp() override
    {
        TrabexAusentes::SetUp();
        conf_lee_internacional(NULL);
        prepara();
    }
    void prepara()
    {
        if (o.nombre != NULL) obra_libera(&o);
        o = obra_t{};
        vdir_crea_directorio_si_no_existe("\\OBRAS");   // the floors are written as they change
        obra_crea(&o, CIERTO, FALSO);
        o.nombre = cad_duplica("\\OBRAS\\PLACA.Q8E");
        o.titulo_1 = cad_duplica("Placa");
        for (uint16_t n : {1, 1, 3, 1}) prueba_grupo_de_plantas(&o, n);
        h_ = prueba_pilar_en_grupos(&o, "P1", 1, 4, 0.0, 0.0);
        pilar_t *p = &o.pilar[h_];
        descpiez_libera(p->planta[1].pieza, NULL);
        p->planta[1].pieza = prueba_pieza_cuadrada(0.2);
    }
    void TearDown() override
    {
        obra_libera(&o);
        TrabexAusentes::TearDown();
    }
    // f goes without a box; the first storey then has plate data exactly
    // when it is steel, and they are the defaults.
    void acepta(const std::function<void()> &f)
    {
        std::vector<std::string> dialogos;
        std::vector<std::string> cajas = prueba_informes([&] { dialogos = cajas_de(f); });
        cajas.insert(cajas.end(), dialogos.begin(), dialogos.end());
        EXPECT_TRUE(cajas.empty()) << testing::PrintToString(cajas);
        const pilar_t *p = &o.pilar[h_];
        ASSERT_GT(p->numPlantas, 0);
        const bool acero = descpiez_tipo(p->planta[0].pieza) == DESCPIEZ_METALICA;
        ASSERT_EQ(p->dat_placa_anclaje != nullptr, acero);
        if (acero) {
            datancl_t *defecto = datancl_crea_por_defecto(p->planta[0].pieza);
            EXPECT_EQ(datancl_iguales(p->dat_placa_anclaje, defecto), CIERTO);
            datancl_libera(defecto);
        }
    }
    obra_t o{};
    uint16_t h_ = 0;
};

TEST_F(TrabexPlacaArranque, BorrarLaPlantaBajoElAceroLeDaPlaca)
{
    for (uint16_t planta : {1, 2}) {   // the floor it stands on, the floor above its first storey
        SCOPED_TRACE(planta);
        prepara();
        std::vector<BOOL> m(o.numPlantas, FALSO);
        m[planta - 1] = CIERTO;
        acepta([&] { dlgplant_borra_plantas(&o, m.data(), CIERTO); });
    }
}

TEST_F(TrabexPlacaArranque, SubirElArranqueSobreElAceroLeDaPlaca)
{
    BOOL aplicado = FALSO;
    acepta([&] { aplicado = opgpigpf_aplica(&o, CIERTO, h_, 2, 0, CIERTO, FALSO); });
    EXPECT_EQ(aplicado, CIERTO);
    EXPECT_EQ(o.pilar[h_].gpi, 2);
    EXPECT_EQ(descpiez_tipo(o.pilar[h_].planta[0].pieza), DESCPIEZ_METALICA);
}

// The rows' default member: a new one each time (the piece takes it over).
miembro_metalico_t *miembro_defecto(obra_t *) { return prueba_miembro_crea(10); }

TEST_F(TrabexPlacaArranque, LaPrimeraPlantaQuePasaAAceroTomaPlaca)
{
    hedpilar_servicios_t s{};
    s.miembro_defecto = miembro_defecto;
    hedpilar_registra_servicios(&s);
    miembro_metalico_t *ninguno = NULL;
    BOOL cambiada = FALSO;
    acepta([&] { cambiada = hedpilar_cambia_tipo_pieza(&o, &o.pilar[h_], 0, DESCPIEZ_METALICA, FALSO, &ninguno); });
    EXPECT_EQ(cambiada, CIERTO);
    EXPECT_EQ(descpiez_tipo(o.pilar[h_].planta[0].pieza), DESCPIEZ_METALICA);
    // and back to concrete: the plate data go
    acepta([&] {
        cambiada = hedpilar_cambia_tipo_pieza(&o, &o.pilar[h_], 0, DESCPIEZ_HORMIGON_RECTANGULAR, FALSO, &ninguno);
    });
    hedpilar_registra_servicios(NULL);
}

}  // namespace
