// prueba_sesion_captura.h - the pictures that velk_prueba_sesion_captura
// (TRABEX with a picture taken while the references operation runs, see
// prueba_sesion_captura.cpp) writes on the test's drive.
#pragma once

#define PRUEBA_CAPTURA_REFERENCIAS_PNG "\\SESIONES\\DATOS\\REFERENCIAS.PNG"
#define PRUEBA_CAPTURA_REFERENCIAS_ZONAS "\\SESIONES\\DATOS\\REFERENCIAS.TXT"
