// The pieces of a frame elevation drawn to a DXF channel: a section cut with
// its stirrup detail, the column and trimmer nodes and the beams' objects
// of a small frame; and a whole elevation with its sections at the right.  The file's entities are counted here and, when
// PRUEBA_AUDITORIA_DXF names a folder, the file and those counts are left
// there for the independent audit (output/tests/audita_dxf.py), which reads
// it back with another DXF reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "corte.h"
#include "nudbro.h"
#include "nudpil.h"
#include "p_dibuja.h"
#include "p_objeto.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_catalogos.h"
#include "vigdatos.h"
#include "prueba_portico.h"
#include "prueba_salidas.h"
#include "vplan_atributos.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan_primitivas.h"

namespace {

const char *const DXF = "/usr/VELK/PLANOS/OBRA/ALZADO.DXF";
const char *const DXF_LINUX = "usr/VELK/PLANOS/OBRA/ALZADO.DXF";

class PiezasDxf : public PruebaSalidas {
protected:
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        escribe_catalogo(unidad, "BRALDEN", "PORTICO", {{97, "SECCION"}});
    }
    // Entities by kind, and the layer table, of the file written.
    void cuenta(std::map<std::string, int> *tipos, std::vector<std::string> *capas)
    {
        std::istringstream in(lee(DXF_LINUX));
        std::string c, v;
        bool entidades = false;
        std::string anterior;
        while (std::getline(in, c) && std::getline(in, v)) {
            if (!c.empty() && c.back() == '\r') c.pop_back();
            if (!v.empty() && v.back() == '\r') v.pop_back();
            const int codigo = std::stoi(c);
            if (codigo == 2 && v == "ENTITIES") entidades = true;
            if (!entidades && anterior == "LAYER" && codigo == 2) capas->push_back(v);
            if (codigo == 0) anterior = v;
            if (entidades && codigo == 0 && v != "VERTEX" && v != "SEQEND" && v != "ENDSEC" && v != "EOF")
                (*tipos)[v]++;
        }
    }
    void exporta(const std::map<std::string, int> &tipos, const std::vector<std::string> &capas,
                 const char *nombre = "AlzadoDeUnPortico")
    {
        const char *carpeta = std::getenv("PRUEBA_AUDITORIA_DXF");
        if (carpeta == nullptr || carpeta[0] == 0) return;
        const std::string base = std::string(carpeta) + "/PiezasDxf." + nombre;
        std::filesystem::copy_file(unidad.en(DXF_LINUX), base + ".dxf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::string j = "{\"cuentas\": {";
        bool primero = true;
        for (auto &[k, n] : tipos) j += (primero ? "\"" : ", \"") + k + "\": " + std::to_string(n), primero = false;
        j += "}, \"capas\": [";
        primero = true;
        for (const std::string &c : capas) j += (primero ? "\"" : ", \"") + c + "\"", primero = false;
        j += "], \"muestras\": []}\n";
        std::ofstream(base + ".json") << j;
    }
};

TEST_F(PiezasDxf, AlzadoDeUnPortico)
{
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P");
    prueba_portico_pilar(p, 0, 0.0, 0.3, "P1");
    prueba_portico_pilar(p, 2, 0.0, 0.3, "P2");
    prueba_portico_brochal(p, 1, 0.0, 0.25, 0.45, "B1");
    prueba_portico_barra(p, BARRA_POS, 0.5, 3.5, 1);
    prueba_portico_estribo(p, 0, 1.0, 3.0);
    struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, 0);
    const double cerco[9][2] = {{-0.1, -0.05}, {0.1, -0.05}, {0.1, -0.55}, {-0.1, -0.55}, {-0.1, -0.05},
                                {-0.08, -0.07}, {-0.1, -0.05}, {-0.08, -0.05}, {-0.1, -0.07}};
    e->numBarras = 1;
    e->barra = (struct datos_barra *)mem_calloc(1, sizeof(struct datos_barra));
    e->barra[0].numPuntos = 9;
    e->barra[0].punto = (struct punto *)mem_calloc(9, sizeof(struct punto));
    for (int i = 0; i < 9; i++) e->barra[0].punto[i].despl = {0, cerco[i][0], cerco[i][1]};

    opc_portico_t opc = {};
    opc.div_escala = 1;
    opc.div_escala_secciones = 10;
    opc.formato1_secciones = {1, 0};
    opc.texto_s9 = {0.02, 0.016};
    opc.texto_s10 = {0.03, 0.024};
    opc.dist_secc_a = 0.01;
    opc.dist_secc_b = 0.01;
    opc.dist_a[0] = 0.0075;
    opc.dist_a[1] = 0.003;
    opc.marca_hueco = 0.005;
    opc.sep_secciones = 0.01;
    opc.prolongacion_pilares = 0.2;
    opc.rotura_prolongacion = 0.05;
    opc.rotura_proporcion = 0.4;
    opc.rotura_alto = 0.06;
    opc.rotura_ancho = 0.02;
    opc.sep_rayado_brochal = 0.05;
    opc.desfase_cercos = 0.002;
    opc.sep_detalle = 0.02;

    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    vig_eje_desarrollado(p, v);
    objetos_portico_t *o = obj_Crear(p, v, 1, &opc);
    ASSERT_EQ(arr_GetNumElementos(o->pilares), 2u);
    ASSERT_EQ(arr_GetNumElementos(o->brochales), 1u);
    struct seccion_portico sec = {0, 0, 2.0, 2.0, nullptr, (char *)"A-A"};
    Zona2D *zona = Zona2D_Crea(0);
    corte_t *c = corte_Crea(&sec, zona, 2.0, 1.0, 2.0, p, nullptr, &opc, 1, 1);
    ASSERT_NE(c, nullptr);

    vplan_salida_t *s = vplan_crea_salida_dxf(DXF, 1, "%%c", "txt", CIERTO, CIERTO);
    ASSERT_NE(s, nullptr);
    vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);
    vplan_pon_capa(s, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(o->pilares); i++)
        nudpil_Dibuja((const nudo_pilar_t *)arr_GetPuntero(o->pilares, i), NULL, s);
    nudbro_Dibuja((const nudo_brochal_t *)arr_GetPuntero(o->brochales, 0), NULL, s);
    corte_Dibuja(c, NULL, s);
    vplan_cierra_salida(s);

    std::map<std::string, int> tipos;
    std::vector<std::string> capas;
    cuenta(&tipos, &capas);
    EXPECT_GT(tipos["LINE"], 20);
    EXPECT_GE(tipos["TEXT"], 4);      // the title and the dimensions of the cut and of its detail
    EXPECT_GE(tipos["CIRCLE"], 1);    // the cut bar
    exporta(tipos, capas);

    corte_Libera(c);
    Zona2D_Libera(zona);
    obj_Destruir(o);
    arr_Destruir(v);
    vig_libera_portico(p);
}

// The whole elevation of a plan, sections at the right with their marks,
// frame names and scale, drawn through the drawing door onto a DXF channel.
TEST_F(PiezasDxf, AlzadoCompletoConSeccionesALaDerecha)
{
    escribe_catalogo(unidad, "BRALDEN", "ENTORNO", {{79, "ESCALA"}});
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P-1");
    prueba_portico_pilar(p, 0, 0.0, 0.3, "P1");
    prueba_portico_pilar(p, 2, 0.0, 0.3, "P2");
    prueba_portico_brochal(p, 1, 0.0, 0.25, 0.45, "B1");
    p->numSeccionesDerecha = 1;
    p->seccionDerecha = (struct seccion_portico *)mem_calloc(1, sizeof(struct seccion_portico));
    *p->seccionDerecha = {0, 1, 2.0, 1.0, nullptr, cad_duplica("A")};
    port_entrada_opciones_t e = {};
    e.lado_acotar = 'A';
    e.dibujar_secciones_derecha = 1;
    e.rotular_escala_en_portico_y_secciones = 1;
    for (auto &f : e.formato_cota) f = {1, 0};
    e.div_escala = 50;
    e.div_escala_secciones = 20;
    opc_portico_t opc = {};
    port_inicia_opciones_plano(&opc, &e);

    vplan_salida_t *s = vplan_crea_salida_dxf(DXF, 50, "%%c", "txt", CIERTO, CIERTO);
    ASSERT_NE(s, nullptr);
    array_t *errores = arr_Crear(0, elem_CADENA, 0);
    port_dibuja_portico(nullptr, p, &opc, 1, 1, errores);
    vplan_cierra_salida(s);
    EXPECT_EQ(arr_GetNumElementos(errores), 0u);
    arr_Destruir(errores);

    std::map<std::string, int> tipos;
    std::vector<std::string> capas;
    cuenta(&tipos, &capas);
    EXPECT_GT(tipos["LINE"], 20);
    EXPECT_GE(tipos["TEXT"], 5);   // name, scale, the cut's title and scale, the marks' names
    exporta(tipos, capas, "AlzadoCompletoConSeccionesALaDerecha");
    port_libera_opciones(&opc);
    vig_libera_portico(p);
}

}   // namespace
