// Base of the scene: the made-up actor ids it has placed.
#pragma once

class CFakeIdPool {};
